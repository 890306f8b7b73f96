#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "game/ReadFile.h"

namespace qan::test {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

namespace {

/// Starting the game takes it under 2 s of processor time; an idle one spends about a tenth of a second a second.
constexpr auto kBusyPatience = 20s;
/// A program that is slowed down runs, waits for a processor or for the disk; one that does none of these for this
/// long waits for what will not come.
constexpr auto kStallPatience = 60s;
constexpr auto kPollInterval = 20ms;

/// The fields of /proc/.../stat that follow the name, which may hold any character.
std::optional<std::istringstream> statusOf(const std::string& file) {
    std::string line;
    std::getline(std::ifstream(file), line);  // Its size is given as 0, so it is read as a stream.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    return std::istringstream(line.substr(nameEnd + 1));
}

/// Processor time that the process and the children it has waited for have spent. Nothing once it is gone.
std::optional<std::chrono::milliseconds> processorTime(pid_t id) {
    auto fields = statusOf(fmt::format("/proc/{}/stat", id));
    if (!fields) return std::nullopt;
    // After the name: state, then ten fields up to the user, system and waited-for children's times in clock ticks.
    std::string skipped;
    for (int field = 0; field < 11; ++field) *fields >> skipped;
    long long ticks = 0;
    long long total = 0;
    for (int field = 0; field < 4 && *fields >> ticks; ++field) total += ticks;
    static const long kTicksPerSecond = sysconf(_SC_CLK_TCK);
    return std::chrono::milliseconds(total * 1000 / kTicksPerSecond);
}

/// Whether one of its threads runs, waits for a processor, or waits for the disk.
bool isMoving(pid_t id) {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", id), error)) {
        std::string state;
        if (auto fields = statusOf(task.path() / "stat");
            fields && *fields >> state && (state == "R" || state == "D")) {
            return true;
        }
    }
    return false;
}

}  // namespace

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
    if (waitFor([this] { return hasEnded(); })) return;
    signal(SIGKILL);
    waitpid(m_id, nullptr, 0);
}

void Process::signal(int number) {
    if (!hasEnded()) kill(m_id, number);
}

bool Process::waitFor(const std::function<bool()>& condition) {
    const auto begun = processorTime(m_id);
    auto spent = begun;
    auto lastSignOfLife = steady_clock::now();
    while (!condition()) {
        if (hasEnded()) return condition();
        const auto now = steady_clock::now();
        const auto nowSpent = processorTime(m_id);
        if (nowSpent != spent || isMoving(m_id)) lastSignOfLife = now;
        spent = nowSpent;
        if (begun && spent && *spent - *begun > kBusyPatience) return false;
        if (now - lastSignOfLife > kStallPatience) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

std::optional<int> Process::exitCode() {
    if (!waitFor([this] { return hasEnded(); }) || !WIFEXITED(*m_status)) return std::nullopt;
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
