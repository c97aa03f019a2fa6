#include "formulas/Format.h"

#include <ostream>

#include "formulas/CodeFormats.h"
#include "formulas/LatexDisplay.h"
#include "formulas/LatexFormat.h"
#include "formulas/MathmlFormat.h"
#include "formulas/Sink.h"
#include "formulas/TextFormats.h"

namespace formulas {

namespace {

void write(const Formula& f, Format format, Sink& s) {
    switch (format) {
        case Format::Internal:
            writeInternal(f, s);
            return;
        case Format::Latex:
            writeLatex(f, s);
            return;
        case Format::Mathml:
            writeMathml(f, s);
            return;
        case Format::Unicode:
            writeUnicode(f, s);
            return;
        case Format::C:
            writeC(f, s);
            return;
        case Format::Python:
            writePython(f, s);
            return;
        case Format::LatexDisplay:
            writeLatexDisplay(f, s);
            return;
        case Format::Text:
            break;
    }
    writeText(f, s);
}

}  // namespace

std::string formatFormula(const Formula& formula, Format format) {
    Sink s(nullptr);
    write(formula, format, s);
    return s.take();
}

void writeFormula(const Formula& formula, Format format, std::ostream& out) {
    writeFormula(formula, format, [&out](std::string_view text) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    });
}

void writeFormula(const Formula& formula, Format format,
                  const std::function<void(std::string_view)>& writer) {
    Sink s(&writer);
    write(formula, format, s);
    s.flush();
}

}  // namespace formulas
