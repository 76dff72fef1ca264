// Argon2id password hashes through libsodium, with plain stored passwords still accepted.
#include "users/password_hash.h"

#include <sodium.h>

#include <atomic>

namespace numira {
namespace {

std::atomic<unsigned long long> gOperations{crypto_pwhash_OPSLIMIT_INTERACTIVE};
std::atomic<std::size_t> gMemoryBytes{crypto_pwhash_MEMLIMIT_INTERACTIVE};

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

PasswordHashCost interactivePasswordHashCost() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHashCost minimumPasswordHashCost() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

PasswordHashCost passwordHashCost() { return {gOperations.load(), gMemoryBytes.load()}; }

void setPasswordHashCost(PasswordHashCost cost) {
    gOperations = cost.operations;
    gMemoryBytes = cost.memoryBytes;
}

void setPasswordHashCostForTests() { setPasswordHashCost(minimumPasswordHashCost()); }

std::optional<std::string> hashPassword(std::string_view password) {
    if (!sodiumReady()) return std::nullopt;
    char hash[crypto_pwhash_STRBYTES];
    const PasswordHashCost cost = passwordHashCost();
    if (crypto_pwhash_str(hash, password.data(), password.size(), cost.operations, cost.memoryBytes) != 0)
        return std::nullopt;
    return std::string(hash);
}

bool isPasswordHash(std::string_view stored) {
    if (!startsWith(stored, "$argon2id$") && !startsWith(stored, "$argon2i$")) return false;
    // libsodium reads C strings: an inner NUL would hide the rest of the text.
    if (stored.find('\0') != std::string_view::npos || stored.size() >= crypto_pwhash_STRBYTES) return false;
    if (!sodiumReady()) return false;
    const std::string terminated(stored);
    // -1 means the string cannot be parsed; 0 and 1 only say whether its factors
    // differ from the ones asked about.
    const PasswordHashCost cost = passwordHashCost();
    return crypto_pwhash_str_needs_rehash(terminated.c_str(), cost.operations, cost.memoryBytes) != -1;
}

bool passwordMatches(std::string_view stored, std::string_view typed) {
    if (!isPasswordHash(stored)) return stored == typed;
    const std::string terminated(stored);
    return crypto_pwhash_str_verify(terminated.c_str(), typed.empty() ? "" : typed.data(), typed.size()) == 0;
}

}  // namespace numira
