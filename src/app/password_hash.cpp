/*
 * Hashes and verifies operator passwords in libsodium's Argon2id string format, after trimming and
 * case-folding the typed text. A process-wide cost setting picks the operations and memory limits
 * used both for hashing and for checking that a stored hash is well formed. libsodium is
 * initialised on first use. Stored forms are either empty or an Argon2id string; anything else is
 * treated as a typed password still to be hashed.
 */
#include "app/password_hash.h"

#include "platform/run_time_error.h"

#include <QByteArray>
#include <sodium.h>

namespace corvane {

namespace {

password_hash_cost g_password_hash_cost = password_hash_cost::interactive;

void ensure_sodium() {
    // The static runs sodium_init once per process; a failed init is remembered and raises on
    // every later call.
    static const int ready = sodium_init();
    if (ready < 0)
        throw run_time_error(err_invalid_argument, QStringLiteral("hash_password"),
                             QStringLiteral("The password library could not be initialised."));
}

unsigned long long ops_limit() {
    return g_password_hash_cost == password_hash_cost::minimum ? crypto_pwhash_argon2id_OPSLIMIT_MIN
                                                               : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
}

size_t mem_limit() {
    return g_password_hash_cost == password_hash_cost::minimum ? crypto_pwhash_argon2id_MEMLIMIT_MIN
                                                               : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;
}

// The text that is hashed: what the login compares once case and surrounding blanks are ignored.
class folded_password {
public:
    explicit folded_password(const QString& password) : bytes_(password.trimmed().toCaseFolded().toUtf8()) {}
    // Zeroes the folded password bytes before the buffer is released.
    ~folded_password() { sodium_memzero(bytes_.data(), static_cast<size_t>(bytes_.size())); }
    folded_password(const folded_password&) = delete;
    folded_password& operator=(const folded_password&) = delete;

    bool empty() const { return bytes_.isEmpty(); }
    const char* data() const { return bytes_.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

private:
    QByteArray bytes_;
};

const QString argon2id_prefix = QStringLiteral("$argon2id$");

bool is_argon2id_hash(const QString& text) {
    // Rejecting texts of crypto_pwhash_STRBYTES characters or more keeps the string, with its
    // terminator, within the size libsodium handles.
    if (!text.startsWith(argon2id_prefix) || text.size() >= crypto_pwhash_STRBYTES)
        return false;
    ensure_sodium();
    const QByteArray hash = text.toLatin1();
    // -1 means the text is not a well-formed hash string of this algorithm.
    return crypto_pwhash_argon2id_str_needs_rehash(hash.constData(), ops_limit(), mem_limit()) != -1;
}

} // namespace

void set_password_hash_cost(password_hash_cost cost) {
    g_password_hash_cost = cost;
}
password_hash_cost get_password_hash_cost() {
    return g_password_hash_cost;
}

QString hash_password(const QString& password) {
    const folded_password folded(password);
    if (folded.empty())
        return QString();
    ensure_sodium();
    // crypto_pwhash_str_alg writes a NUL-terminated string here, which fromLatin1 reads up to the
    // terminator.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, folded.data(), folded.size(), ops_limit(), mem_limit(),
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw run_time_error(err_invalid_argument, QStringLiteral("hash_password"),
                             QStringLiteral("Not enough memory to protect the password."));
    return QString::fromLatin1(hash);
}

bool password_matches(const QString& typed, const QString& stored) {
    const folded_password folded(typed);
    const QString stored_text = stored.trimmed();
    // With no stored password only an empty folded text matches: "  " trims to empty and matches,
    // while "x" does not.
    if (stored_text.isEmpty())
        return folded.empty();
    if (!is_argon2id_hash(stored_text))
        return false;
    const QByteArray hash = stored_text.toLatin1();
    // The salt and cost are read from the stored string, so hashes made under either cost setting
    // still verify.
    return crypto_pwhash_str_verify(hash.constData(), folded.data(), folded.size()) == 0;
}

bool is_stored_password_form(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || is_argon2id_hash(trimmed);
}

QString stored_password_form(const QString& password_or_hash) {
    if (is_stored_password_form(password_or_hash))
        return password_or_hash.trimmed();
    // An untrimmed password may be passed on, because folded_password trims it before hashing.
    return hash_password(password_or_hash);
}

} // namespace corvane
