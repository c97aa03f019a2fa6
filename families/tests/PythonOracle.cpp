/*
 * Puts a batch of questions to a python3 script through a temporary file and collects the replies
 * from the script's standard output. Each failure found on the way is recorded without stopping
 * the test and gives an empty vector, so a caller has to compare the number of answers with the
 * number of questions before indexing. A second helper then cuts a reply into its fields.
 */
#include "families/tests/PythonOracle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace families::testing {

std::vector<std::string> askPython(const std::string& scriptPath,
                                   const std::vector<std::string>& questions) {
    const std::string python = VESTREL_PYTHON3;
    if (python.empty()) {
        ADD_FAILURE() << "python3 was not found when the build was configured";
        return {};
    }
    // One file per process: CTest runs the tests of one program in parallel processes.
    const std::string questionsPath =
        ::testing::TempDir() + "oracle-questions-" + std::to_string(getpid()) + ".txt";
    {
        // The enclosing block closes the stream, which flushes the questions to disk before
        // python3 opens the file.
        std::ofstream file(questionsPath);
        for (const std::string& question : questions) {
            file << question << '\n';
        }
    }
    const std::string command = "'" + python + "' '" + scriptPath + "' '" + questionsPath + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return {};
    }
    std::string output;
    char buffer[65536];
    std::size_t count = 0;
    // Read to the end of the output before pclose: a script still writing to a pipe that nobody
    // reads could not finish normally.
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, count);
    }
    // Waits for the script to end, so the questions file is no longer needed when it is removed,
    // on success and failure alike.
    const int status = pclose(pipe);
    std::remove(questionsPath.c_str());
    if (status != 0) {
        ADD_FAILURE() << command << " ended with status " << status;
        return {};
    }
    std::vector<std::string> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        answers.push_back(line);
    }
    return answers;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // Extraction skips runs of whitespace, so no word is empty and a blank line gives no words.
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

}  // namespace families::testing
