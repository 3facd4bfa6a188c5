// Passwords as the stand-in keeps them: a salted PBKDF2-HMAC-SHA256 of what the player typed, never the text itself.
// The form names its own cost and salt, so that a later stand-in may raise the cost and still check what was kept:
//
//     pbkdf2-sha256$100000$<salt, 32 hex digits>$<key, 64 hex digits>
#pragma once

#include <string>
#include <string_view>

namespace standin {

/// The rounds of a new hash: some 0.1 s of one core, which a login or a registration may spend and which makes a
/// guess at a stolen file as slow.
inline constexpr int kPasswordRounds = 100'000;

/// What this stand-in takes from a stored hash: a count far from its own was not written by it, and checking it could
/// keep a worker busy for an hour.
inline constexpr int kFewestRounds = kPasswordRounds / 10;
inline constexpr int kMostRounds = kPasswordRounds * 10;

/// A new salt each time, so that two accounts with the same password keep different hashes.
std::string HashPassword(std::string_view password, int rounds = kPasswordRounds);
/// Whether the password is the one that `hash` was made from, compared in constant time. An empty hash, and one that
/// is not `IsSoundHash`, matches nothing.
bool PasswordMatches(std::string_view hash, std::string_view password);
/// A hash of the form and rounds of `HashPassword` that no password matches, made without the cost of one: what an
/// unknown phone is checked against, so that it takes as long as a known one.
std::string DecoyHash();
/// Whether the hash has the form that `HashPassword` writes, with rounds from `kFewestRounds` to `kMostRounds`.
bool IsSoundHash(std::string_view hash);

}  // namespace standin
