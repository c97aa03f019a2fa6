#include <string>
#include <vector>

#include "vestrel-formula/DescriptorWriter.h"
#include "vestrel-formula/FormulaCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    DescriptorWriter out(1), err(2);
    const int status = FormulaCommand().run(
        args, [&out](std::string_view text) { out.write(text); },
        [&err](std::string_view text) { err.write(text); });
    if (!out.flush()) {
        // A full disk, say: the formula did not get out. A closed pipe ends the program
        // by SIGPIPE before this, quietly, as any filter; only where SIGPIPE is ignored
        // does it come here too.
        err.write("vestrel-formula: cannot write the output\n");
        err.flush();
        return 1;
    }
    err.flush();
    return status;
}
