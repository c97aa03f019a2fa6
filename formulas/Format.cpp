/*
 * Turns an identity into text in one of nine output forms by passing it to the writer of that
 * form. The one-line forms share a single routine and differ only in the frame handed to it, while
 * the code forms and the display have writers of their own. The public functions differ only in
 * where the text goes: collected in a string, or passed on in pieces to a callback or a stream.
 */
#include "formulas/Format.h"

#include <ostream>

#include "formulas/CFunctionFormat.h"
#include "formulas/CodeFormats.h"
#include "formulas/LatexDisplay.h"
#include "formulas/LatexFormat.h"
#include "formulas/MathmlFormat.h"
#include "formulas/Sink.h"
#include "formulas/TextFormats.h"

namespace formulas {

namespace {

void write(const families::Identity& identity, Format format, Sides sides, Sink& s) {
    // A request for both sides is quietly reduced to the right side for a form that cannot write
    // them.
    const bool both = sides == Sides::Both && writesBothSides(format);
    switch (format) {
        case Format::Text:
            writeOneLine(identity, textFrame(), both, s);
            return;
        case Format::Internal:
            writeOneLine(identity,
                         identity.kind == families::IdentityKind::Expression
                             ? expressionInternalFrame()
                             : internalFrame(),
                         false, s);
            return;
        case Format::Unicode:
            writeOneLine(identity, unicodeFrame(), both, s);
            return;
        case Format::Latex:
            writeOneLine(identity, latexFrame(), both, s);
            return;
        case Format::Mathml:
            writeOneLine(identity, mathmlFrame(), both, s);
            return;
        case Format::C:
            writeC(identity, s);
            return;
        case Format::Python:
            writePython(identity, s);
            return;
        case Format::CFunction:
            writeCFunction(identity, s);
            return;
        case Format::LatexDisplay:
            writeLatexDisplay(identity, s);
            return;
    }
}

}  // namespace

bool writesBothSides(Format format) {
    return format != Format::C && format != Format::CFunction && format != Format::Python &&
           format != Format::Internal;
}

std::string formatIdentity(const families::Identity& identity, Format format, Sides sides) {
    Sink s(nullptr);
    write(identity, format, sides, s);
    return s.take();
}

void writeIdentity(const families::Identity& identity, Format format, std::ostream& out,
                   Sides sides) {
    // The stream version only wraps out in a callback, so both streaming versions produce the same
    // pieces.
    writeIdentity(
        identity, format,
        [&out](std::string_view text) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
        },
        sides);
}

void writeIdentity(const families::Identity& identity, Format format,
                   const std::function<void(std::string_view)>& writer, Sides sides) {
    // The sink keeps a pointer to writer, which must therefore outlive it.
    Sink s(&writer);
    write(identity, format, sides, s);
    // Without this last flush, text still held in the sink would not reach the writer.
    s.flush();
}

}  // namespace formulas
