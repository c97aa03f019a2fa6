#include <new>
#include <string>
#include <vector>

#include "vestrel-formula/DescriptorWriter.h"
#include "vestrel-formula/FormulaCommand.h"
#include "vestrel-formula/OutOfMemory.h"

namespace {

int runCommand(int argc, char** argv, DescriptorWriter& out, DescriptorWriter& err) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return FormulaCommand().run(
        args, [&out](std::string_view text) { out.write(text); },
        [&err](std::string_view text) { err.write(text); });
}

// operator new's answer to no memory: the line and the end, from whichever thread. Not a
// bad_alloc, which itself needs memory for the exception where libstdc++'s emergency pool
// could not be made (a limit of 3.3 MB, say) and std::terminate ends the program then.
void endForNoMemory() {
    endOutOfMemory("for this command");
}

}  // namespace

int main(int argc, char** argv) {
    std::set_new_handler(endForNoMemory);
    DescriptorWriter out(1), err(2);
    int status = 0;
    try {
        status = runCommand(argc, argv, out, err);
    } catch (const std::bad_alloc&) {
        // Thrown by other code than operator new, whose handler ends the program itself:
        // what is gathered goes out, then the one line, written without allocating.
        out.flush();
        err.flush();
        reportOutOfMemory("for this command");
        return 1;
    }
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
