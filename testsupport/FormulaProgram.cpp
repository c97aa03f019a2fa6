/*
 * Runs the formula command for the tests in two ways. runFormulaCommand calls it in this process
 * and collects its text from string streams; the other runners start a program through
 * spawnAndWait, which points the child's stdout and stderr at descriptors the caller opened and
 * blocks until the child ends. Output is read back only after that wait, so a scratch file is
 * complete when its text is taken.
 */
#include "testsupport/FormulaProgram.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "vestrel-formula/FormulaCommand.h"

extern char** environ;

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A temporary file that is gone again when the run is read.
class ScratchFile {
public:
    // In TMPDIR where it is set, as every temporary file of the tests.
    ScratchFile()
        : path_((std::filesystem::temp_directory_path() / "vestrel-formula-run-XXXXXX").string()),
          fd_(mkstemp(path_.data())) {}
    // A negative descriptor means mkstemp made no file, so there is nothing to close or remove.
    ~ScratchFile() {
        if (fd_ >= 0) {
            close(fd_);
            std::remove(path_.c_str());
        }
    }
    // A copy would close the same descriptor and remove the same file a second time.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    int fd() const { return fd_; }
    // Reads by path through a new stream, so it starts at byte 0 wherever the child's writes left
    // the offset of fd_.
    std::string text() const { return slurp(path_); }

private:
    // Must stay declared before fd_: mkstemp replaces the X's inside this string while fd_ is
    // being initialised.
    std::string path_;
    int fd_;
};

// Starts argv[0] with its stdout and stderr on the descriptors given and waits for it.
FormulaRun spawnAndWait(const std::vector<std::string>& args, int outFd, int errFd,
                        bool defaultPipeSignal) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // An ignored SIGPIPE is inherited across the spawn; resetting it lets a write to a closed pipe
    // end the child.
    if (defaultPipeSignal) {
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    FormulaRun run;
    pid_t pid = 0;
    // posix_spawn does no PATH search, so argv[0] has to be a path. The pointers in argv belong to
    // args, which outlives the call.
    if (posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ) == 0) {
        waitpid(pid, &run.waitStatus, 0);
        run.status = WIFEXITED(run.waitStatus) ? WEXITSTATUS(run.waitStatus) : -1;
    } else {
        ADD_FAILURE() << "cannot start " << args[0];
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

}  // namespace

FormulaRun runFormulaCommand(const std::vector<std::string>& args, const char* mpfrLibrary) {
    std::ostringstream out, err;
    FormulaRun run;
    run.status = mpfrLibrary == nullptr ? FormulaCommand().run(args, out, err)
                                        : FormulaCommand(mpfrLibrary).run(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string formulaLine(const std::vector<std::string>& args) {
    const FormulaRun run = runFormulaCommand(args);
    EXPECT_EQ(run.status, 0) << run.err;
    std::string line = run.out;
    if (!line.empty()) {
        line.pop_back();
    }
    return line;
}

FormulaRun runFormulaProgram(const std::vector<std::string>& args) {
    const ScratchFile out, err;
    if (out.fd() < 0 || err.fd() < 0) {
        ADD_FAILURE() << "no temporary files for the program's output";
        return {};
    }
    std::vector<std::string> argv{formulaProgramPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    FormulaRun run = spawnAndWait(argv, out.fd(), err.fd(), false);
    run.out = out.text();
    run.err = err.text();
    return run;
}

FormulaRun runIntoClosedPipe(const std::vector<std::string>& argv) {
    int ends[2];
    const ScratchFile err;
    if (pipe(ends) != 0 || err.fd() < 0) {
        ADD_FAILURE() << "no pipe or temporary file";
        return {};
    }
    // Closed before the spawn, so that no process holds a reading end. Otherwise the child's
    // writes would succeed until the pipe filled, and then both sides would wait for ever.
    close(ends[0]);
    FormulaRun run = spawnAndWait(argv, ends[1], err.fd(), true);
    close(ends[1]);
    run.err = err.text();
    return run;
}

const char* formulaProgramPath() {
    return VESTREL_FORMULA_PATH;
}
