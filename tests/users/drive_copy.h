// One copy of the program as its own process: build/numira-drive on a working folder,
// fed script lines while it runs, so that a test can interleave two copies on one
// DATA/ folder step by step. Every wait has a deadline; a copy still running at the
// end is killed.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

namespace numira::testing {

class DriveCopy {
public:
    static constexpr std::chrono::seconds kDeadline{30};

    // `clockSeconds` >= 0 fixes the driver's clock (and so the memory game's deal).
    explicit DriveCopy(const std::filesystem::path& workDir, long long clockSeconds = -1) {
        int toChild[2];
        int fromChild[2];
        if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            const int devNull = ::open("/dev/null", O_WRONLY);
            if (devNull >= 0) ::dup2(devNull, STDERR_FILENO);
            const std::string folder = workDir.string();
            const std::string clock = std::to_string(clockSeconds);
            if (clockSeconds >= 0)
                ::execl(NUMIRA_DRIVE, NUMIRA_DRIVE, "--workdir", folder.c_str(), "--clock", clock.c_str(),
                        static_cast<char*>(nullptr));
            else
                ::execl(NUMIRA_DRIVE, NUMIRA_DRIVE, "--workdir", folder.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_input = toChild[1];
        m_output = fromChild[0];
    }

    ~DriveCopy() {
        if (m_input >= 0) ::close(m_input);
        if (m_pid > 0 && !m_finished) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_output >= 0) ::close(m_output);
    }
    DriveCopy(const DriveCopy&) = delete;
    DriveCopy& operator=(const DriveCopy&) = delete;

    bool started() const { return m_pid > 0; }

    // Sends script lines (each ending with a line feed).
    void send(const std::string& lines) {
        std::size_t done = 0;
        while (done < lines.size()) {
            const ssize_t written = ::write(m_input, lines.data() + done, lines.size() - done);
            if (written <= 0) return;
            done += static_cast<std::size_t>(written);
        }
    }

    // Waits until the transcript, from where the last wait stopped, holds `line` as a
    // whole line; false at the deadline or when the copy ended first.
    bool waitFor(const std::string& line) {
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        for (;;) {
            const std::size_t at = ("\n" + m_transcript).find("\n" + line + "\n", m_searchFrom);
            if (at != std::string::npos) {
                m_searchFrom = at + line.size() + 1;
                return true;
            }
            if (!readMore(deadline)) return false;
        }
    }

    // Ends the input and waits for the copy to end; its exit code, or -1 at the deadline.
    int finish() {
        if (m_input >= 0) ::close(m_input);
        m_input = -1;
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        while (readMore(deadline)) {
        }
        if (std::chrono::steady_clock::now() >= deadline) return -1;
        int status = 0;
        if (::waitpid(m_pid, &status, 0) != m_pid) return -1;
        m_finished = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Ends the copy at once with SIGKILL, as a crash or a pulled plug would.
    void kill() {
        if (m_pid <= 0 || m_finished) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_finished = true;
    }

    const std::string& transcript() const { return m_transcript; }

private:
    // False at the end of the output or at the deadline.
    bool readMore(std::chrono::steady_clock::time_point deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || m_output < 0) return false;
        pollfd ready{m_output, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[4096];
        const ssize_t got = ::read(m_output, buffer, sizeof buffer);
        if (got <= 0) return false;
        m_transcript.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    bool m_finished = false;
    std::string m_transcript;
    std::size_t m_searchFrom = 0;
};

}  // namespace numira::testing
