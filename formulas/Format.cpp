#include "formulas/Format.h"

#include <ostream>

#include "formulas/CodeFormats.h"
#include "formulas/LatexDisplay.h"
#include "formulas/LatexFormat.h"
#include "formulas/LeftSide.h"
#include "formulas/MathmlFormat.h"
#include "formulas/Sink.h"
#include "formulas/TextFormats.h"

namespace formulas {

namespace {

void write(const Formula& f, Format format, Sides sides, Sink& s) {
    if (sides == Sides::Both) {
        switch (format) {
            case Format::Text:
                writeLeftSide(f, textLeftSide(), s);
                break;
            case Format::Unicode:
                writeLeftSide(f, unicodeLeftSide(), s);
                break;
            case Format::Latex:
                for (const std::string& piece : latexLeftSide(f)) {
                    s.put(piece);
                }
                s.put(" = ");
                break;
            case Format::Mathml:
                writeMathmlIdentity(f, s);
                return;
            default:
                break;
        }
    }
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

bool writesBothSides(Format format) {
    return format != Format::C && format != Format::Python && format != Format::Internal;
}

std::string formatFormula(const Formula& formula, Format format, Sides sides) {
    Sink s(nullptr);
    write(formula, format, sides, s);
    return s.take();
}

void writeFormula(const Formula& formula, Format format, std::ostream& out, Sides sides) {
    writeFormula(
        formula, format,
        [&out](std::string_view text) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
        },
        sides);
}

void writeFormula(const Formula& formula, Format format,
                  const std::function<void(std::string_view)>& writer, Sides sides) {
    Sink s(&writer);
    write(formula, format, sides, s);
    s.flush();
}

}  // namespace formulas
