// Reading quortool's input files and quoting their content in one-line messages, with bounds
// on size, nesting and length that no input can talk its way past.
#include "tool_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/host_calls.h"

static std::string OpenFailure(int error) {
    switch (error) {
    case ENOENT:
        return "no such file";
    case ENOTDIR:
        return "no such file (a part of the path is not a folder)";
    case EISDIR:
        return "is a folder, not a file";
    case ELOOP:
        return "cannot be read (its symbolic links go round in a loop)";
    default:
        return std::string("cannot be read (") + std::strerror(error) + ")";
    }
}

int ToolOpenInput(const std::string& path, std::string& error) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that may never come; the
    // fstat below then refuses it before anything is read.
    const int fd = HostOpen(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = OpenFailure(errno);
        return -1;
    }
    struct stat st;
    if (HostFstat(fd, &st) != 0) {
        error = OpenFailure(errno);
        HostClose(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "is a folder, not a file" : "not a regular file";
        HostClose(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

template <typename Bytes> static std::string ReadInputInto(const std::string& path, Bytes& out) {
    out.clear();
    std::string error;
    const int fd = ToolOpenInput(path, error);
    if (fd < 0) return error;
    const std::string tooLarge = "larger than " + std::to_string(ToolMaxInputBytes >> 20) +
                                 " MiB, more than quortool ever needs to read";
    struct stat st;
    if (HostFstat(fd, &st) != 0) {
        error = OpenFailure(errno);
        HostClose(fd);
        return error;
    }
    if (static_cast<uint64_t>(st.st_size) > ToolMaxInputBytes) {
        HostClose(fd);
        return tooLarge;
    }
    // The bound is held as the bytes come as well: a file can grow while it is read, and some
    // (those of /proc) say they hold nothing at all.
    char buffer[65536];
    for (;;) {
        const ssize_t n = HostRead(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = OpenFailure(errno);
            break;
        }
        if (n == 0) break;
        if (out.size() + static_cast<size_t>(n) > ToolMaxInputBytes) {
            error = tooLarge;
            break;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    // Only reading: nothing is lost when the close fails.
    HostClose(fd);
    if (!error.empty()) out.clear();
    return error;
}

std::string ToolReadInput(const std::string& path, std::vector<uint8_t>& bytes) {
    return ReadInputInto(path, bytes);
}

std::string ToolReadInput(const std::string& path, std::string& text) {
    return ReadInputInto(path, text);
}

nlohmann::json ToolParseJson(const std::string& text, bool& tooDeep) {
    tooDeep = false;
    nlohmann::json::parser_callback_t limitDepth =
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth <= ToolMaxJsonDepth) return true;
            tooDeep = true;
            return false;
        };
    return nlohmann::json::parse(text, limitDepth, false);
}

std::string ToolQuoted(const std::string& text, size_t limit) {
    std::string out;
    size_t i = 0;
    for (; i < text.size() && out.size() < limit; i++) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        out += ch < 0x20 || ch == 0x7F ? '?' : static_cast<char>(ch);
    }
    if (i == text.size()) return out;
    // The cut goes before a UTF-8 character that the limit would have split.
    size_t lead = out.size();
    while (lead > 0 && (static_cast<unsigned char>(out[lead - 1]) & 0xC0) == 0x80)
        lead--;
    if (lead > 0) {
        const unsigned char first = static_cast<unsigned char>(out[lead - 1]);
        const size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (out.size() - (lead - 1) < length) out.resize(lead - 1);
    }
    return out + "...";
}

std::string ToolShownJson(const nlohmann::json& value) {
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    if (value.is_string() && value.get_ref<const std::string&>().size() > 20)
        return "a long string";
    return value.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}
