#pragma once
// The server's accounts: "userLogin" (user name and password) and "loginFace" (a Facebook id linked to an
// account). Record answers, every field in <valor>.
//
// "userLogin" reads userName (the user name, or the user's e-mail in any case) and password (as typed, or
// the hash when isAutoLogin=1). A match answers message "ok", success 1, username (the user name, also
// after a login by e-mail), pwdHash and fullname; anything else message "USUÁRIO OU SENHA INVÁLIDOS" and
// success 0.
//
// "userRecuperarSenha" reads userEmail, trimmed. A user's e-mail (in any case) answers message "ENVIAMOS UM
// E-MAIL COM AS INSTRUÇÕES PARA CRIAR UMA NOVA SENHA." and success 1; any other message "E-MAIL NÃO
// ENCONTRADO" and success 0.
//
// "loginFace" reads idface, fmail, fgender, fnome, fusername and ftoken. A linked id logs in only with the
// access token that goes with it: a wrong or missing ftoken answers message "token" and success 0, nothing
// else. With the right token: message "ok", success 1, nome (the full name), login (the user name),
// username (fusername as sent) and pwdHash. An id linked to nobody answers message "cadastro", success 0,
// nomeFacebook (fnome), email (fmail), data_nascimento (MM/DD/YYYY when the server knows the id's birth
// date, else empty), idFacebook (idface) and sexo (fgender).
//
// Demo data: user "ana", password "quelvo123" (hash "h-ana-1", "Ana Souza", e-mail "ana@example.com");
// Facebook id "1001" linked to
// "ana" with the token "fb-token-1001"; the unlinked Facebook id "10001" born on 12/31/1997.

#include "answerwriter.h"
#include "contentrequest.h"

#include <QHash>
#include <QString>

class AccountActions
{
public:
    struct User
    {
        QString userName;
        QString password; // as the user types it
        QString pwdHash;  // what the app keeps and sends back as the password of an automatic login
        QString fullName;
        QString email = {};     // none when empty
        QString birthDate = {}; // YYYY-MM-DD, none when empty
        QString gender = {};    // "feminino" or "masculino"
    };

    AccountActions(); // with the demo data

    // Adds a user, or replaces the one with the same name.
    void addUser(const User &user);
    // Links a Facebook id to a user; a "loginFace" for it must carry the token.
    void linkFacebook(const QString &facebookId, const QString &userName, const QString &token);
    // The birth date (MM/DD/YYYY) answered for a Facebook id that is linked to nobody.
    void setFacebookBirthDate(const QString &facebookId, const QString &date);
    // Back to the demo data only.
    void reset();

    ContentAnswer userLogin(const ContentRequest &request) const;
    ContentAnswer loginFace(const ContentRequest &request) const;
    ContentAnswer userRecuperarSenha(const ContentRequest &request) const;

    // Registration and profile, record answers with message, success and register.
    //
    // "userCadastro" reads usernasc (DD/MM/YYYY), name, userEmail, userSenha (the password's UTF-8 bytes
    // in Base64), sexo, userFacebook, isEdit and the session's username and password (the hash).
    // isEdit=0 registers a new user whose login is the e-mail: an e-mail some user already has (in any
    // case) answers message "E-MAIL JÁ CADASTRADO", success 0, register 1; a missing e-mail or password
    // "DADOS INVÁLIDOS". A userFacebook id is linked to the new user with the token its last "loginFace"
    // carried. isEdit=1 saves the session user's name, birth date and gender, and a non-empty password
    // with a new hash; a session that matches nobody answers "SESSÃO INVÁLIDA", success 0, register 1.
    // Success: message "ok", success 1, register 1, login and hash (new whenever the password is).
    ContentAnswer userCadastro(const ContentRequest &request);
    // "userEditarCadastro" reads the session's username and password: message "ok", success 1,
    // register 0, username (the e-mail, else the login), name, nascimento (YYYY-MM-DD, "0000-00-00" when
    // unknown) and sexo; a session that matches nobody "SESSÃO INVÁLIDA", success 0, register 1.
    ContentAnswer userEditarCadastro(const ContentRequest &request) const;
    // The user with this name, or nullptr.
    const User *user(const QString &userName) const;

private:
    // The user with this name, or with this e-mail in any case; nullptr when there is none.
    const User *find(const QString &nameOrEmail) const;

    struct Link
    {
        QString userName;
        QString token;
    };

    QHash<QString, User> m_users;
    QHash<QString, Link> m_links;
    QHash<QString, QString> m_birthDates;
    // The token of the last "loginFace" of each Facebook id linked to nobody.
    mutable QHash<QString, QString> m_facebookTokens;
    const User *sessionUser(const ContentRequest &request) const;
};
