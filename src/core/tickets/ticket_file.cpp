#include "core/tickets/ticket_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "core/common/exception.h"
#include "core/common/file_util.h"

namespace fs = std::filesystem;

MappedFile::MappedFile(const fs::path& path, const std::string& errorMessage, Missing missing) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT && missing == Missing::IsEmpty) return;
        throw Exception(errorMessage);
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!regular || (info.st_size == 0 && missing == Missing::Throws)) {
        ::close(fd);
        throw Exception(errorMessage);
    }
    size_ = static_cast<std::size_t>(info.st_size);
    if (size_ == 0) {
        ::close(fd);
        return;
    }
    void* view = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (view == MAP_FAILED) throw Exception(errorMessage);
    ::madvise(view, size_, MADV_SEQUENTIAL);
    data_ = static_cast<const char*>(view);
}

MappedFile::~MappedFile() {
    if (data_ != nullptr) ::munmap(const_cast<char*>(data_), size_);
}

OutputBuffer::OutputBuffer(std::ostream& out) : out_(out), buffer_(1 << 16, '\0') {}

void OutputBuffer::PutNumber(int value) {
    if (value >= 0 && value <= 9) return Put(static_cast<char>('0' + value));
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (const char* c = digits; c != end; ++c) Put(*c);
}

void OutputBuffer::Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

void TicketWriter::Write(std::span<const int> numbers, bool kept) {
    for (const int number : numbers) {
        out_.PutNumber(number);
        out_.Put('k');
    }
    out_.Put(kept ? 't' : 'y');
    out_.Put('w');
    if (++written_ % kTicketsPerPage == 0) out_.Put('p');
}

void TicketWriter::Finish() {
    if (written_ % kTicketsPerPage != 0) out_.Put('p');
    out_.Flush();
}

int WriteTicketFile(const fs::path& path, const std::string& errorMessage,
                    const std::function<void(TicketWriter&)>& fill) {
    int written = 0;
    ReplaceFile(
        path,
        [&](std::ostream& out) {
            TicketWriter writer(out);
            fill(writer);
            writer.Finish();
            written = writer.written();
        },
        errorMessage);
    return written;
}

int RewriteTicketFile(const fs::path& path, const std::string& errorMessage,
                      const std::function<void(const TicketView&, TicketWriter&)>& keep) {
    return WriteTicketFile(path, errorMessage, [&](TicketWriter& writer) {
        ForEachTicket(path, errorMessage, [&](const TicketView& ticket) { keep(ticket, writer); });
    });
}

namespace {

// A narrow counter per block lets the compiler count many bytes at once.
std::size_t CountChar(std::string_view bytes, char mark) {
    constexpr std::size_t kBlock = 1 << 20;
    std::size_t total = 0;
    while (!bytes.empty()) {
        const auto block = bytes.substr(0, kBlock);
        std::uint32_t count = 0;
        for (const char c : block) count += c == mark;
        total += count;
        bytes.remove_prefix(block.size());
    }
    return total;
}

int CountInFile(const fs::path& path, char mark, const std::string& errorMessage) {
    const MappedFile file(path, errorMessage, MappedFile::Missing::IsEmpty);
    return static_cast<int>(CountChar(file.bytes(), mark));
}

// The bytes of page `page`: from its (page - 1)-th mark through its own.
std::string_view PageBytes(std::string_view bytes, int page) {
    for (int mark = 1; mark < page; ++mark) {
        const auto at = bytes.find('p');
        if (at == std::string_view::npos) return {};
        bytes.remove_prefix(at + 1);
    }
    return bytes.substr(0, bytes.find('p'));
}

}  // namespace

int CountTicketPages(const fs::path& path) {
    return CountInFile(path, 'p', "Failed to create a mapping file!");
}

int CountTicketLines(const fs::path& path) { return CountInFile(path, 'w', "File read error!"); }

void JoinNumbersInto(std::span<const int> numbers, std::string& text) {
    text.clear();
    for (const int number : numbers) {
        if (!text.empty()) text += ' ';
        char digits[16];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    }
}

std::string JoinNumbers(std::span<const int> numbers) {
    std::string text;
    JoinNumbersInto(numbers, text);
    return text;
}

std::vector<TicketRow> LoadTicketPage(const fs::path& path, int page) {
    std::vector<TicketRow> rows;
    if (page < 1) return rows;
    const MappedFile file(path, "File error!", MappedFile::Missing::IsEmpty);
    ScanTickets(PageBytes(file.bytes(), page), [&](const TicketView& ticket) {
        const int id = (page - 1) * kTicketsPerPage + static_cast<int>(rows.size()) + 1;
        rows.push_back({id, JoinNumbers(ticket.numbers), ticket.kept ? " " : "x"});
        return rows.size() < static_cast<std::size_t>(kTicketsPerPage);
    });
    return rows;
}
