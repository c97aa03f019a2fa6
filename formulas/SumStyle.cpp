/*
 * Ready-made pieces for a SumStyle's function pointers, which append their text to the sink
 * without markup, for forms that need none of their own.
 */
#include "formulas/SumStyle.h"

namespace formulas {

void writeVerbatim(Sink& s, std::string_view text) {
    s.put(text);
}

void writePlainVariable(Sink& s, const families::Variable& variable) {
    s.put(variable.name());
}

void writeCaretPower(Sink& s, std::string_view name, std::string_view exponent) {
    s.put(name);
    s.put('^');
    s.put(exponent);
}

void writeSlashRatio(Sink& s, std::string_view numerator, std::string_view denominator) {
    s.put(numerator);
    s.put('/');
    s.put(denominator);
}

}  // namespace formulas
