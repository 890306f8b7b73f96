#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "game/ReadFile.h"

namespace qan::test {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& settings) {
    std::vector<std::string> words{"env"};
    words.insert(words.end(), settings.begin(), settings.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const int output = open((m_folder.path() / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    m_id = fork();
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::signal(SIGINT, SIG_DFL);  // A test run in the background would hand down an ignored one.
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(EXIT_FAILURE);
    }
    close(output);
    if (m_id < 0) throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
    signal(SIGTERM);
    if (eventually([this] { return hasEnded(); })) return;
    signal(SIGKILL);
    waitpid(m_id, nullptr, 0);
}

void Process::signal(int number) {
    if (!hasEnded()) kill(m_id, number);
}

std::optional<int> Process::exitCode() {
    if (!eventually([this] { return hasEnded(); }) || !WIFEXITED(*m_status)) return std::nullopt;
    return WEXITSTATUS(*m_status);
}

std::string Process::output() const {
    return server::readFile(m_folder.path() / "output").value_or("");
}

bool Process::hasEnded() {
    int status = 0;
    if (!m_status && waitpid(m_id, &status, WNOHANG) == m_id) m_status = status;
    return m_status.has_value();
}

}  // namespace qan::test
