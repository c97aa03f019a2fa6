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

}  // namespace formulas
