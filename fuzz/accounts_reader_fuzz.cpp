// The accounts reader on any bytes: a refused file yields no record and names a line
// inside the file; an accepted one writes back (in Windows-1250) and reads again to the
// same records, in reverse order as every read-and-write cycle gives them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/cp1250.h"
#include "users/accounts_file.h"

using namespace numira;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const AccountsReadResult read = parseAccountsFile(bytes);
    if (!read.ok()) {
        std::size_t lines = 1;
        for (char c : bytes) lines += c == '\n';
        if (!read.users.empty() || read.problem->line > lines) std::abort();
        return 0;
    }
    const AccountsFormatResult written = formatAccountsFile(read.users);
    if (!written.ok()) std::abort();
    const AccountsReadResult again = parseAccountsFile(written.bytes);
    if (!again.ok()) std::abort();
    // Windows-1250 bytes that happen to be UTF-8 too (or to start with its mark) read
    // as UTF-8 again: the one case where the texts may differ after the round trip.
    std::string_view writtenBytes = written.bytes;
    if (readsAsUtf8(writtenBytes)) return 0;
    if (again.users != UserList(read.users.rbegin(), read.users.rend())) std::abort();
    return 0;
}
