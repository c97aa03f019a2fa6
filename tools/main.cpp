#include <string>
#include <vector>

#include "tools/DescriptorWriter.h"
#include "tools/FormulaCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    DescriptorWriter out(1), err(2);
    const int status = FormulaCommand().run(
        args, [&out](std::string_view text) { out.write(text); },
        [&err](std::string_view text) { err.write(text); });
    if (!out.flush()) {
        // A full disk or a closed pipe: the formula did not get out.
        err.write("vestrel-formula: cannot write the output\n");
        err.flush();
        return 1;
    }
    err.flush();
    return status;
}
