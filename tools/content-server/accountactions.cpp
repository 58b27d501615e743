/*
 * Answers account requests from four in-memory hashes, so accounts last as long as the object or
 * until reset() restores the demo data. Logins look a user up and compare a secret, while the
 * profile calls go through sessionUser(), which wants the user name and the stored hash. Facebook
 * sign-up takes two requests: loginFace() on an unlinked id keeps the token it was sent, and
 * userCadastro() later moves that token into a link. Lookups hand out pointers into m_users, which
 * hold only until that hash next changes.
 */
#include "accountactions.h"

#include <QDate>
#include <QRandomGenerator>

AccountActions::AccountActions()
{
    reset();
}

void AccountActions::reset()
{
    m_users.clear();
    m_links.clear();
    m_birthDates.clear();
    m_facebookTokens.clear();
    addUser({QStringLiteral("ana"), QStringLiteral("quelvo123"), QStringLiteral("h-ana-1"), QStringLiteral("Ana Souza"),
             QStringLiteral("ana@example.com"), QStringLiteral("1997-05-12"), QStringLiteral("feminino")});
    linkFacebook(QStringLiteral("1001"), QStringLiteral("ana"), QStringLiteral("fb-token-1001"));
    // This id is deliberately different from the linked one above: having a birth date but no
    // link, it takes loginFace() to the sign-up answer with the date filled in.
    setFacebookBirthDate(QStringLiteral("10001"), QStringLiteral("12/31/1997"));
}

void AccountActions::addUser(const User &user)
{
    m_users.insert(user.userName, user);
}

void AccountActions::linkFacebook(const QString &facebookId, const QString &userName, const QString &token)
{
    m_links.insert(facebookId, {userName, token});
}

void AccountActions::setFacebookBirthDate(const QString &facebookId, const QString &date)
{
    m_birthDates.insert(facebookId, date);
}

// Tries the exact, case-sensitive user name first through the hash, then scans all users for the
// e-mail, so a name wins over another user's e-mail. Users without an e-mail are skipped in the
// scan; otherwise an empty argument would match the first of them.
const AccountActions::User *AccountActions::find(const QString &nameOrEmail) const
{
    const auto byName = m_users.constFind(nameOrEmail);
    if (byName != m_users.constEnd())
        return &*byName;
    for (const User &user : m_users) {
        if (!user.email.isEmpty() && user.email.compare(nameOrEmail, Qt::CaseInsensitive) == 0)
            return &user;
    }
    return nullptr;
}

ContentAnswer AccountActions::userLogin(const ContentRequest &request) const
{
    const User *user = find(request.value(QStringLiteral("userName")));
    // The flag picks which secret the one password field is compared with: the stored hash for
    // "1", the typed password for anything else. A hash sent without the flag is therefore
    // refused.
    const bool automatic = request.value(QStringLiteral("isAutoLogin")) == QLatin1String("1");
    const QString password = request.value(QStringLiteral("password"));
    if (!user || password != (automatic ? user->pwdHash : user->password))
        return answer::record(Fields{{QStringLiteral("message"), QStringLiteral("USUÁRIO OU SENHA INVÁLIDOS")},
                                     {QStringLiteral("success"), QStringLiteral("0")}});
    return answer::record(Fields{{QStringLiteral("message"), QStringLiteral("ok")},
                                 {QStringLiteral("success"), QStringLiteral("1")},
                                 {QStringLiteral("username"), user->userName},
                                 {QStringLiteral("pwdHash"), user->pwdHash},
                                 {QStringLiteral("fullname"), user->fullName}});
}

ContentAnswer AccountActions::loginFace(const ContentRequest &request) const
{
    const QString id = request.value(QStringLiteral("idface"));
    const auto link = m_links.constFind(id);
    // A link whose user name is not in m_users ends up at constEnd() just like a missing link, so
    // such an id gets the sign-up answer instead of a dereferenced end iterator.
    const auto user = link == m_links.constEnd() ? m_users.constEnd() : m_users.constFind(link->userName);
    if (user != m_users.constEnd()) {
        // The key must be present as well as equal, because a stored token can be empty:
        // userCadastro() links an id with an empty token when no loginFace() came before it.
        // Comparing values alone could let a request without ftoken match that.
        if (!request.hasKey(QStringLiteral("ftoken")) || request.value(QStringLiteral("ftoken")) != link->token)
            return answer::record(Fields{{QStringLiteral("message"), QStringLiteral("token")},
                                         {QStringLiteral("success"), QStringLiteral("0")}});
        return answer::record(Fields{{QStringLiteral("message"), QStringLiteral("ok")},
                                     {QStringLiteral("success"), QStringLiteral("1")},
                                     {QStringLiteral("nome"), user->fullName},
                                     {QStringLiteral("login"), user->userName},
                                     {QStringLiteral("username"), request.value(QStringLiteral("fusername"))},
                                     {QStringLiteral("pwdHash"), user->pwdHash}});
    }
    // Reached only when no user stands behind the id. A repeated call overwrites the earlier
    // token, so registration uses the latest one. The member is mutable, which lets this const
    // method write it.
    m_facebookTokens.insert(id, request.value(QStringLiteral("ftoken")));
    return answer::record(Fields{{QStringLiteral("message"), QStringLiteral("cadastro")},
                                 {QStringLiteral("success"), QStringLiteral("0")},
                                 {QStringLiteral("nomeFacebook"), request.value(QStringLiteral("fnome"))},
                                 {QStringLiteral("email"), request.value(QStringLiteral("fmail"))},
                                 {QStringLiteral("data_nascimento"), m_birthDates.value(id)},
                                 {QStringLiteral("idFacebook"), id},
                                 {QStringLiteral("sexo"), request.value(QStringLiteral("fgender"))}});
}

ContentAnswer AccountActions::userRecuperarSenha(const ContentRequest &request) const
{
    const QString email = request.value(QStringLiteral("userEmail")).trimmed();
    // find() also accepts plain user names, so the "@" test comes first: "ana" is refused here
    // although it is a valid login name.
    const User *user = email.contains(QLatin1Char('@')) ? find(email) : nullptr;
    if (!user)
        return answer::record(Fields{{QStringLiteral("message"), QStringLiteral("E-MAIL NÃO ENCONTRADO")},
                                     {QStringLiteral("success"), QStringLiteral("0")}});
    return answer::record(Fields{
        {QStringLiteral("message"), QStringLiteral("ENVIAMOS UM E-MAIL COM AS INSTRUÇÕES PARA CRIAR UMA NOVA SENHA.")},
        {QStringLiteral("success"), QStringLiteral("1")}});
}

// ---- registration and profile ----

namespace {

// Shared failure answer of the registration and profile calls. It sets register to "1" even for
// userEditarCadastro(), whose success answer carries "0".
ContentAnswer refusal(const QString &message)
{
    return answer::record(Fields{{QStringLiteral("message"), message},
                                 {QStringLiteral("success"), QStringLiteral("0")},
                                 {QStringLiteral("register"), QStringLiteral("1")}});
}

QString newHash()
{
    // A random 64-bit number in hexadecimal without padding, so the length varies. It is not
    // derived from the password, so setting the same password again still gives a different value.
    return QStringLiteral("h-") + QString::number(QRandomGenerator::global()->generate64(), 16);
}

// DD/MM/YYYY as YYYY-MM-DD; empty when it is no date.
QString storedDate(const QString &text)
{
    // Single d and M accept one or two digits: "5/3/1997" and "05/03/1997" both become
    // "1997-03-05". An impossible day such as "31/02/1997" gives an empty string.
    const QDate date = QDate::fromString(text, QStringLiteral("d/M/yyyy"));
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

} // namespace

const AccountActions::User *AccountActions::user(const QString &userName) const
{
    const auto found = m_users.constFind(userName);
    return found == m_users.constEnd() ? nullptr : &*found;
}

// Here the request's "password" field holds the hash, not the typed password. A user whose stored
// hash is empty never matches, so an empty field cannot open a session. Names are matched exactly,
// with no fallback to the e-mail.
const AccountActions::User *AccountActions::sessionUser(const ContentRequest &request) const
{
    const auto found = m_users.constFind(request.value(QStringLiteral("username")));
    if (found == m_users.constEnd() || found->pwdHash.isEmpty() ||
        found->pwdHash != request.value(QStringLiteral("password")))
        return nullptr;
    return &*found;
}

ContentAnswer AccountActions::userCadastro(const ContentRequest &request)
{
    const QByteArray encoded = request.value(QStringLiteral("userSenha")).toLatin1();
    // Strict decoding makes a stray character an error; the default mode would skip it and store a
    // different password. Empty input decodes successfully to an empty password, which the edit
    // branch relies on.
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return refusal(QStringLiteral("DADOS INVÁLIDOS"));
    const QString password = QString::fromUtf8(*decoded);
    User *saved = nullptr;
    if (request.value(QStringLiteral("isEdit")) == QLatin1String("1")) {
        const User *session = sessionUser(request);
        if (!session)
            return refusal(QStringLiteral("SESSÃO INVÁLIDA"));
        // sessionUser() returns a const pointer, so the entry is looked up again for writing. The
        // key is known to exist, so operator[] inserts nothing here.
        saved = &m_users[session->userName];
        // An empty password leaves both password and hash alone, and the app's session goes on
        // working. A new one replaces the hash, which ends sessions holding the old value; the
        // answer below returns the new hash.
        if (!password.isEmpty()) {
            saved->password = password;
            saved->pwdHash = newHash();
        }
    } else {
        const QString email = request.value(QStringLiteral("userEmail")).trimmed();
        if (!email.contains(QLatin1Char('@')) || password.isEmpty())
            return refusal(QStringLiteral("DADOS INVÁLIDOS"));
        // This must come before addUser(), which would silently replace an account stored under
        // the same name. find() compares with user names too, so a name equal to the new e-mail is
        // also taken.
        if (find(email))
            return refusal(QStringLiteral("E-MAIL JÁ CADASTRADO"));
        addUser({email, password, newHash(), QString(), email});
        // Taken after the insertion, since inserting can move the hash's entries. The
        // linkFacebook() call below changes only m_links, so the pointer stays good.
        saved = &m_users[email];
        // take() removes the remembered token as it is linked, so it serves one registration. If
        // loginFace() never saw this id, the link gets an empty token.
        const QString facebookId = request.value(QStringLiteral("userFacebook"));
        if (!facebookId.isEmpty())
            linkFacebook(facebookId, email, m_facebookTokens.take(facebookId));
    }
    // Both branches meet here, and the three fields are overwritten unconditionally. An edit must
    // send all of them again: a date that storedDate() cannot read clears the saved birth date.
    saved->fullName = request.value(QStringLiteral("name")).trimmed();
    saved->birthDate = storedDate(request.value(QStringLiteral("usernasc")));
    saved->gender = request.value(QStringLiteral("sexo"));
    return answer::record(Fields{{QStringLiteral("message"), QStringLiteral("ok")},
                                 {QStringLiteral("success"), QStringLiteral("1")},
                                 {QStringLiteral("register"), QStringLiteral("1")},
                                 {QStringLiteral("login"), saved->userName},
                                 {QStringLiteral("hash"), saved->pwdHash}});
}

ContentAnswer AccountActions::userEditarCadastro(const ContentRequest &request) const
{
    const User *found = sessionUser(request);
    if (!found)
        return refusal(QStringLiteral("SESSÃO INVÁLIDA"));
    // An account without an e-mail reports its user name instead, and a missing birth date becomes
    // the all-zero date, so neither case shows up as an empty field.
    return answer::record(Fields{
        {QStringLiteral("message"), QStringLiteral("ok")},
        {QStringLiteral("success"), QStringLiteral("1")},
        {QStringLiteral("register"), QStringLiteral("0")},
        {QStringLiteral("username"), found->email.isEmpty() ? found->userName : found->email},
        {QStringLiteral("name"), found->fullName},
        {QStringLiteral("nascimento"), found->birthDate.isEmpty() ? QStringLiteral("0000-00-00") : found->birthDate},
        {QStringLiteral("sexo"), found->gender}});
}
