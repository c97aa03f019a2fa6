#include "formulas/SumStyle.h"

namespace formulas {

void writeVerbatim(Sink& s, std::string_view text) {
    s.put(text);
}

void writeVerbatimChar(Sink& s, char c) {
    s.put(c);
}

void writePlainVariable(Sink& s, std::string_view index) {
    s.put('x');
    s.put(index);
}

void writeCaretPower(Sink& s, std::string_view name, std::string_view exponent) {
    s.put(name);
    s.put('^');
    s.put(exponent);
}

}  // namespace formulas
