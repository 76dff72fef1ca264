// Argon2id password hashes through libsodium, with plain stored passwords still accepted.
#include "users/password_hash.h"

#include <sodium.h>

#include <atomic>

namespace numira {
namespace {

// Both start at the interactive cost, which is also the upper bound in kHashVariants, and they are
// shared by the whole process.
std::atomic<unsigned long long> gOperations{crypto_pwhash_OPSLIMIT_INTERACTIVE};
std::atomic<std::size_t> gMemoryBytes{crypto_pwhash_MEMLIMIT_INTERACTIVE};

bool sodiumReady() {
    // The static runs sodium_init once, on the first call, and keeps the outcome, so a failed
    // start is not tried again. A result of 1 means the library was already initialised, hence the
    // test for >= 0.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// substr clamps the length, so a text shorter than the prefix compares unequal instead of being
// read past its end.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

PasswordHashCost interactivePasswordHashCost() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHashCost minimumPasswordHashCost() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

PasswordHashCost passwordHashCost() { return {gOperations.load(), gMemoryBytes.load()}; }

// Hashes already stored keep their own factors. A cost above the interactive one would produce
// hashes that storedPasswordKind then reports as damaged, so the two limits have to move together.
void setPasswordHashCost(PasswordHashCost cost) {
    gOperations = cost.operations;
    gMemoryBytes = cost.memoryBytes;
}

void setPasswordHashCostForTests() { setPasswordHashCost(minimumPasswordHashCost()); }

std::optional<std::string> hashPassword(std::string_view password) {
    if (!sodiumReady()) return std::nullopt;
    char hash[crypto_pwhash_STRBYTES];
    const PasswordHashCost cost = passwordHashCost();
    // The result carries its own random salt and factors, so the same password gives a different
    // text each time and can only be checked by verifying, not by comparing strings.
    if (crypto_pwhash_str(hash, password.data(), password.size(), cost.operations, cost.memoryBytes) != 0)
        return std::nullopt;
    return std::string(hash);
}

namespace {

struct HashVariant {
    std::string_view prefix;
    unsigned long long minimumPasses;
    unsigned long long maximumPasses;
    std::size_t minimumMemoryBytes;
    std::size_t maximumMemoryBytes;
};

// Both ends of each range are allowed. The order of the entries does not matter: the closing "$"
// keeps "$argon2i$" from matching a text that begins with "$argon2id$".
constexpr HashVariant kHashVariants[] = {
    {"$argon2id$", crypto_pwhash_argon2id_OPSLIMIT_MIN, crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
     crypto_pwhash_argon2id_MEMLIMIT_MIN, crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE},
    {"$argon2i$", crypto_pwhash_argon2i_OPSLIMIT_MIN, crypto_pwhash_argon2i_OPSLIMIT_INTERACTIVE,
     crypto_pwhash_argon2i_MEMLIMIT_MIN, crypto_pwhash_argon2i_MEMLIMIT_INTERACTIVE},
};

// Reads `label` followed by a decimal number of at most ten digits.
bool readParameter(std::string_view& text, std::string_view label, unsigned long long& value) {
    if (!startsWith(text, label)) return false;
    text.remove_prefix(label.size());
    std::size_t digits = 0;
    value = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        // An eleventh digit is refused, leading zeros included. This keeps the value below 10^10,
        // so the multiplication by 1024 in withinBounds cannot overflow.
        if (digits == 10) return false;
        value = value * 10 + static_cast<unsigned>(text[digits] - '0');
        ++digits;
    }
    if (digits == 0) return false;
    // Moves past the number, so the next call starts at the following label. A failed call may
    // leave the text partly consumed, so callers have to give up then.
    text.remove_prefix(digits);
    return true;
}

bool withinBounds(const HashVariant& variant, std::string_view text) {
    unsigned long long memoryKiB = 0;
    unsigned long long passes = 0;
    unsigned long long lanes = 0;
    // Requires that the text begins with variant.prefix, which storedPasswordKind has checked.
    text.remove_prefix(variant.prefix.size());
    // Each call consumes its part, so the order must be that of the string.
    // "v=19$m=65536,t=2,p=1$" gives 65536 KiB, 2 passes and 1 lane; 65536 * 1024 is 64 MiB, just
    // within the Argon2id limit, while t=3 would be refused there.
    if (!readParameter(text, "v=19$m=", memoryKiB) || !readParameter(text, ",t=", passes) ||
        !readParameter(text, ",p=", lanes) || !startsWith(text, "$"))
        return false;
    return lanes == 1 && passes >= variant.minimumPasses && passes <= variant.maximumPasses &&
           memoryKiB * 1024 >= variant.minimumMemoryBytes && memoryKiB * 1024 <= variant.maximumMemoryBytes;
}

}  // namespace

StoredPasswordKind storedPasswordKind(std::string_view stored) {
    if (!startsWith(stored, "$argon2")) return StoredPasswordKind::Plain;
    // libsodium reads C strings: an inner NUL would hide the rest of the text.
    if (stored.find('\0') != std::string_view::npos || stored.size() >= crypto_pwhash_STRBYTES)
        return StoredPasswordKind::DamagedHash;
    for (const HashVariant& variant : kHashVariants) {
        if (!startsWith(stored, variant.prefix)) continue;
        // The bounds are checked before libsodium sees the string. A failed initialisation also
        // gives DamagedHash, so the hash text never falls through to the plain comparison.
        if (!withinBounds(variant, stored) || !sodiumReady()) return StoredPasswordKind::DamagedHash;
        // A string_view need not end in NUL, but libsodium expects a C string.
        const std::string terminated(stored);
        // -1 means the string cannot be parsed; 0 and 1 only say whether its factors
        // differ from the ones asked about.
        const PasswordHashCost cost = passwordHashCost();
        return crypto_pwhash_str_needs_rehash(terminated.c_str(), cost.operations, cost.memoryBytes) == -1
                   ? StoredPasswordKind::DamagedHash
                   : StoredPasswordKind::Hash;
    }
    // Reached by a text with the "$argon2" start but neither known variant, such as "$argon2d$".
    return StoredPasswordKind::DamagedHash;
}

bool isPasswordHash(std::string_view stored) { return storedPasswordKind(stored) == StoredPasswordKind::Hash; }

bool passwordMatches(std::string_view stored, std::string_view typed) {
    const StoredPasswordKind kind = storedPasswordKind(stored);
    if (kind == StoredPasswordKind::DamagedHash) return false;
    if (kind == StoredPasswordKind::Plain) return stored == typed;
    const std::string terminated(stored);
    // An empty view may have a null data pointer, so "" is passed instead. The work is set by the
    // factors inside the stored string, not by passwordHashCost.
    return crypto_pwhash_str_verify(terminated.c_str(), typed.empty() ? "" : typed.data(), typed.size()) == 0;
}

}  // namespace numira
