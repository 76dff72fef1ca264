// Password hashing with libsodium's Argon2id (crypto_pwhash_str). A stored password is
// either such a hash string or, in accounts written before hashing, the plain password;
// `passwordMatches` accepts both, so old accounts keep working until their next log-in
// replaces the plain text by a hash.
//
// Passwords are UTF-8 in memory, and the hash is taken over those UTF-8 bytes. The
// hash string itself is ASCII, so it is stored unchanged in the Windows-1250 file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace numira {

// Work factors of new hashes (Argon2id operations and memory in bytes). Verifying
// always uses the factors written into the stored hash.
struct PasswordHashCost {
    unsigned long long operations;
    std::size_t memoryBytes;
};

PasswordHashCost interactivePasswordHashCost();  // the default
PasswordHashCost minimumPasswordHashCost();

PasswordHashCost passwordHashCost();
void setPasswordHashCost(PasswordHashCost cost);
// Lowers the cost of new hashes to the minimum for the rest of the process, so that
// tests creating accounts run fast.
void setPasswordHashCostForTests();

// nullopt when libsodium cannot be initialised or runs out of memory.
std::optional<std::string> hashPassword(std::string_view password);

// True for a string libsodium can read as an Argon2id or Argon2i hash.
bool isPasswordHash(std::string_view stored);

// A stored hash is verified; any other stored text is a plain password compared
// byte for byte.
bool passwordMatches(std::string_view stored, std::string_view typed);

}  // namespace numira
