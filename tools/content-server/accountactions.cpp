#include "accountactions.h"

AccountActions::AccountActions()
{
    reset();
}

void AccountActions::reset()
{
    m_users.clear();
    m_links.clear();
    m_birthDates.clear();
    addUser({QStringLiteral("ana"), QStringLiteral("quelvo123"), QStringLiteral("h-ana-1"), QStringLiteral("Ana Souza"),
             QStringLiteral("ana@example.com")});
    linkFacebook(QStringLiteral("1001"), QStringLiteral("ana"), QStringLiteral("fb-token-1001"));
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
    const auto user = link == m_links.constEnd() ? m_users.constEnd() : m_users.constFind(link->userName);
    if (user != m_users.constEnd()) {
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
    const User *user = email.contains(QLatin1Char('@')) ? find(email) : nullptr;
    if (!user)
        return answer::record(Fields{{QStringLiteral("message"), QStringLiteral("E-MAIL NÃO ENCONTRADO")},
                                     {QStringLiteral("success"), QStringLiteral("0")}});
    return answer::record(Fields{
        {QStringLiteral("message"), QStringLiteral("ENVIAMOS UM E-MAIL COM AS INSTRUÇÕES PARA CRIAR UMA NOVA SENHA.")},
        {QStringLiteral("success"), QStringLiteral("1")}});
}
