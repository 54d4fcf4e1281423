#include "core/common/file_util.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

#include "core/common/exception.h"

namespace fs = std::filesystem;

std::string ReadWholeFile(const fs::path& path, const std::string& errorMessage) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Exception(errorMessage);
    std::string data;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (!ec) data.reserve(static_cast<std::size_t>(size));
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw Exception(errorMessage);
    return data;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.emplace_back(text, start);
            break;
        }
        lines.emplace_back(text, start, end - start);
        if (text[end] == '\r' && end + 1 < n && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> LoadLines(const fs::path& path) { return SplitLines(ReadWholeFile(path)); }

void SaveLines(const fs::path& path, const std::vector<std::string>& lines) {
    ReplaceFile(path, [&](std::ostream& out) {
        for (const auto& line : lines) out << line << "\r\n";
    });
}

fs::path UniqueTempPath(const fs::path& folder, const std::string& stem) {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 rng(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (;;) {
        const auto name =
            stem + "_" + std::to_string(rng() % 1000000) + "_" + std::to_string(counter++) + ".tmp";
        fs::path candidate = folder / name;
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

void ReplaceFile(const fs::path& target, const std::function<void(std::ostream&)>& write,
                 const std::string& errorMessage) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const fs::path temp = UniqueTempPath(folder, ".replace");
    try {
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            if (!out) throw Exception(errorMessage);
            write(out);
            // close() reports what a late write-back fails with; the destructor would swallow it.
            out.close();
            if (!out) throw Exception(errorMessage);
        }
        std::error_code ec;
        fs::rename(temp, target, ec);
        if (ec) throw Exception(errorMessage);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw;
    }
}

void ReplaceFileWithText(const fs::path& target, const std::string& content,
                         const std::string& errorMessage) {
    ReplaceFile(
        target,
        [&](std::ostream& out) { out.write(content.data(), static_cast<std::streamsize>(content.size())); },
        errorMessage);
}

void CopyFileReplacing(const fs::path& from, const fs::path& to, const std::string& errorMessage) {
    std::ifstream in(from, std::ios::binary);
    if (!in) throw Exception(errorMessage);
    ReplaceFile(
        to,
        [&](std::ostream& out) {
            char buffer[1 << 16];
            while (in.read(buffer, sizeof buffer) || in.gcount() > 0) out.write(buffer, in.gcount());
            if (in.bad()) throw Exception(errorMessage);
        },
        errorMessage);
}
