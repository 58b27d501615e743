/*
 * Checks the account answers by calling the AccountActions methods directly with decoded query
 * strings, without any HTTP traffic. Each XML answer is turned into an ordered list of name and
 * value pairs, so a comparison covers the order of the fields as well as their content. Two tests
 * are driven by tables, and each row starts from a newly made object, so rows don't affect one
 * another. The registration test is one sequence instead, in which later steps depend on the
 * account and hash left by earlier ones.
 */
#include "quelvotest.h"
#include "contentserver.h"

#include <QXmlStreamReader>

namespace {

// The fields of a record answer, in order: each child of <xml> with the text of its <valor>.
Fields recordFields(const QByteArray &body)
{
    Fields fields;
    QXmlStreamReader reader(body);
    // A body that is not XML, or has another root, gives an empty list, which then differs from
    // any expected record.
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("xml"))
        return fields;
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        QString value;
        // The inner loop ends at the field's closing tag. Other children are skipped whole, so
        // that the reader stays at the field's level; a field without a <valor> is still listed,
        // with an empty value.
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("valor"))
                value = reader.readElementText();
            else
                reader.skipCurrentElement();
        }
        fields.append({name, value});
    }
    return fields;
}

} // namespace

// The accounts of the local content server: "userLogin", "loginFace" and "userRecuperarSenha" with the
// demo data.
class TestAccountActions : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void registrationRefusals_data();
    void registrationRefusals();
    void registrationAndProfile();
};

void TestAccountActions::answers_data()
{
    // A wrong password and an unknown user share this one answer, so the two cases can't be told
    // apart from it.
    const Fields refused{{"message", "USUÁRIO OU SENHA INVÁLIDOS"}, {"success", "0"}};
    const Fields ana{
        {"message", "ok"}, {"success", "1"}, {"username", "ana"}, {"pwdHash", "h-ana-1"}, {"fullname", "Ana Souza"}};
    const Fields token{{"message", "token"}, {"success", "0"}};
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("query");
    QTest::addColumn<Fields>("expected");

    QTest::newRow("typed password") << "userLogin"
                                    << "userName=ana&password=quelvo123" << ana;
    QTest::newRow("wrong password") << "userLogin"
                                    << "userName=ana&password=quelvo12" << refused;
    QTest::newRow("unknown user") << "userLogin"
                                  << "userName=bia&password=quelvo123" << refused;
    // The hash counts as a password only together with isAutoLogin=1; the two automatic rows below
    // check both sides of that rule.
    QTest::newRow("hash typed as a password") << "userLogin"
                                              << "userName=ana&password=h-ana-1" << refused;
    QTest::newRow("automatic login with the hash") << "userLogin"
                                                   << "isAutoLogin=1&userName=ana&password=h-ana-1" << ana;
    QTest::newRow("automatic login with the password") << "userLogin"
                                                       << "isAutoLogin=1&userName=ana&password=quelvo123" << refused;
    QTest::newRow("e-mail for the user name") << "userLogin"
                                              << "userName=Ana%40Example.com&password=quelvo123" << ana;
    // The + decodes to a trailing blank. Login doesn't trim it and refuses, unlike the recovery
    // row below, which accepts blanks around the address.
    QTest::newRow("e-mail with a blank") << "userLogin"
                                         << "userName=ana%40example.com+&password=quelvo123" << refused;

    // "nome" is the account's own full name, "Ana Souza", although the query says "Ana S";
    // "username" carries the name from the query.
    QTest::newRow("linked id with its token")
        << "loginFace"
        << "idface=1001&fnome=Ana+S&fusername=Ana+S&ftoken=fb-token-1001"
        << Fields{{"message", "ok"}, {"success", "1"},      {"nome", "Ana Souza"},
                  {"login", "ana"},  {"username", "Ana S"}, {"pwdHash", "h-ana-1"}};
    // For a linked id, a different or absent token gives the "token" answer, not the "cadastro"
    // one meant for ids without an account.
    QTest::newRow("linked id, another token") << "loginFace"
                                              << "idface=1001&ftoken=fb-token-1002" << token;
    QTest::newRow("linked id, no token") << "loginFace"
                                         << "idface=1001" << token;
    // The answer hands the query's values back under other names. The birth date is not in the
    // query, so the server supplies it, with the month first: 12/31/1997.
    QTest::newRow("id linked to nobody")
        << "loginFace"
        << "idface=10001&fmail=bia%40example.com&fgender=masculino&fnome=Bia+Lima&ftoken=x"
        << Fields{{"message", "cadastro"},
                  {"success", "0"},
                  {"nomeFacebook", "Bia Lima"},
                  {"email", "bia@example.com"},
                  {"data_nascimento", "12/31/1997"},
                  {"idFacebook", "10001"},
                  {"sexo", "masculino"}};
    // Values that are not known come back as empty fields and are not left out, so the record
    // keeps its seven fields.
    QTest::newRow("unknown birth date") << "loginFace"
                                        << "idface=555&fnome=Caio" << Fields{{"message", "cadastro"},
                                                                             {"success", "0"},
                                                                             {"nomeFacebook", "Caio"},
                                                                             {"email", ""},
                                                                             {"data_nascimento", ""},
                                                                             {"idFacebook", "555"},
                                                                             {"sexo", ""}};

    const Fields sent{{"message", "ENVIAMOS UM E-MAIL COM AS INSTRUÇÕES PARA CRIAR UMA NOVA SENHA."}, {"success", "1"}};
    const Fields unknown{{"message", "E-MAIL NÃO ENCONTRADO"}, {"success", "0"}};
    QTest::newRow("recovery, known address") << "userRecuperarSenha"
                                             << "userEmail=ana%40example.com" << sent;
    QTest::newRow("recovery, blanks and capitals") << "userRecuperarSenha"
                                                   << "userEmail=++ANA%40example.COM+" << sent;
    QTest::newRow("recovery, unknown address") << "userRecuperarSenha"
                                               << "userEmail=bia%40example.com" << unknown;
    QTest::newRow("recovery, a user name is no address") << "userRecuperarSenha"
                                                         << "userEmail=ana" << unknown;
    QTest::newRow("recovery, nothing") << "userRecuperarSenha"
                                       << "" << unknown;
}

void TestAccountActions::answers()
{
    QFETCH(QString, action);
    QFETCH(QString, query);
    QFETCH(Fields, expected);
    ContentServer server;
    // The call below bypasses the server's dispatch, so this separately checks that the action
    // name is registered.
    QVERIFY(server.hasHandler(action));
    ContentRequest request;
    request.pairs = contentquery::decode(query.toUtf8());
    AccountActions &accounts = server.accounts();
    // Any action other than the two named here goes to loginFace, so rows for a further action
    // need a branch of their own.
    const ContentAnswer answer = action == QLatin1String("userLogin")            ? accounts.userLogin(request)
                                 : action == QLatin1String("userRecuperarSenha") ? accounts.userRecuperarSenha(request)
                                                                                 : accounts.loginFace(request);
    QCOMPARE(recordFields(answer.body), expected);
}

namespace {

// Takes an already encoded query: a literal +, & or % inside a value must be percent-encoded by
// the caller.
ContentRequest requestOf(const QString &query)
{
    ContentRequest request;
    request.pairs = contentquery::decode(query.toUtf8());
    return request;
}

// The value of a field of a record answer.
QString fieldOf(const ContentAnswer &answer, const QString &name)
{
    for (const auto &[field, value] : recordFields(answer.body)) {
        if (field == name)
            return value;
    }
    // Marks an absent field, so that it differs from a field that is present but empty.
    return QStringLiteral("-");
}

} // namespace

void TestAccountActions::registrationRefusals_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("message");
    // "c2VncmVkbzE=" is "segredo1" in Base64.
    QTest::newRow("the demo user's e-mail in another case")
        << "isEdit=0&userEmail=+ANA%40Example.com&userSenha=c2VncmVkbzE%3D"
        << "E-MAIL JÁ CADASTRADO";
    QTest::newRow("no e-mail") << "isEdit=0&userEmail=&userSenha=c2VncmVkbzE%3D"
                               << "DADOS INVÁLIDOS";
    QTest::newRow("no password") << "isEdit=0&userEmail=bia%40example.com&userSenha="
                                 << "DADOS INVÁLIDOS";
    // %25%25 decodes to "%%", which has no valid Base64 character.
    QTest::newRow("a password that is no Base64") << "isEdit=0&userEmail=bia%40example.com&userSenha=%25%25"
                                                  << "DADOS INVÁLIDOS";
    // The password here is ana's typed one, but an edit has to carry the hash as its session, so
    // it is refused.
    QTest::newRow("an edit without the session") << "isEdit=1&username=ana&password=quelvo123"
                                                 << "SESSÃO INVÁLIDA";
}

void TestAccountActions::registrationRefusals()
{
    QFETCH(QString, query);
    QFETCH(QString, message);
    AccountActions accounts;
    const ContentAnswer answer = accounts.userCadastro(requestOf(query));
    QCOMPARE(recordFields(answer.body), (Fields{{"message", message}, {"success", "0"}, {"register", "1"}}));
    // A refusal must not leave an account behind; this matters for the rows that carry Bia's
    // address.
    QVERIFY(!accounts.user("bia@example.com"));
}

// A registration makes a user whose login is the e-mail; the profile answers what was saved; a saved
// password gets a new hash, a save without one keeps the hash.
void TestAccountActions::registrationAndProfile()
{
    ContentServer server;
    QVERIFY(server.hasHandler("userCadastro") && server.hasHandler("userEditarCadastro"));
    // A reference to the server's own object, so each step below sees what the earlier ones saved.
    // The loginFace call has to come before the registration, because the registration names the
    // Facebook id but carries no token.
    AccountActions &accounts = server.accounts();
    (void)accounts.loginFace(requestOf("idface=10001&ftoken=fb-token-10001"));
    // The profile check below shows what is saved from this: " Bia Lima " is trimmed to "Bia
    // Lima", and 31/12/1997, day first, becomes 1997-12-31.
    const ContentAnswer made = accounts.userCadastro(requestOf(
        "usernasc=31%2F12%2F1997&name=+Bia+Lima+&userEmail=bia%40example.com&userSenha=c2VncmVkbzE%3D&sexo=masculino"
        "&userFacebook=10001&isEdit=0"));
    // The hash isn't known beforehand, so it is read from the answer and reused. The next
    // comparison therefore proves only the field's place, and the size check after it rules out an
    // empty hash and the "-" of an absent field.
    const QString hash = fieldOf(made, "hash");
    QCOMPARE(
        recordFields(made.body),
        (Fields{{"message", "ok"}, {"success", "1"}, {"register", "1"}, {"login", "bia@example.com"}, {"hash", hash}}));
    QVERIFY(hash.size() > 2);
    // The registration sent the password in Base64, but login takes it as plain text and must
    // return the same hash.
    QCOMPARE(fieldOf(accounts.userLogin(requestOf("userName=bia%40example.com&password=segredo1")), "pwdHash"), hash);
    // The Facebook id is linked with the token its "loginFace" carried.
    QCOMPARE(fieldOf(accounts.loginFace(requestOf("idface=10001&ftoken=fb-token-10001")), "login"),
             QStringLiteral("bia@example.com"));

    // The hash stands in the password field, and is encoded because it may hold characters with a
    // meaning in a query. The leading & lets the string follow other pairs.
    const QString session = "&username=bia%40example.com&password=" + QUrl::toPercentEncoding(hash);
    QCOMPARE(recordFields(accounts.userEditarCadastro(requestOf(session)).body),
             (Fields{{"message", "ok"},
                     {"success", "1"},
                     {"register", "0"},
                     {"username", "bia@example.com"},
                     {"name", "Bia Lima"},
                     {"nascimento", "1997-12-31"},
                     {"sexo", "masculino"}}));
    // The right user with a hash that isn't the current one is no session.
    QCOMPARE(fieldOf(accounts.userEditarCadastro(requestOf("username=bia%40example.com&password=h-old")), "message"),
             QStringLiteral("SESSÃO INVÁLIDA"));

    // userSenha ends up empty because the session's & follows it directly, so the hash stays. The
    // empty usernasc, however, replaces the saved birth date, which the profile then reports as
    // 0000-00-00.
    const ContentAnswer kept =
        accounts.userCadastro(requestOf("isEdit=1&name=Bia&usernasc=&sexo=feminino&userSenha=" + session));
    QCOMPARE(fieldOf(kept, "hash"), hash);
    QCOMPARE(fieldOf(accounts.userEditarCadastro(requestOf(session)), "nascimento"), QStringLiteral("0000-00-00"));
    // "bm92YQ==" is "nova" in Base64, with the padding written as %3D%3D. The session still uses
    // the first hash, which is valid because the previous save kept it.
    const ContentAnswer changed =
        accounts.userCadastro(requestOf("isEdit=1&name=Bia&userSenha=bm92YQ%3D%3D" + session));
    QCOMPARE(fieldOf(changed, "login"), QStringLiteral("bia@example.com"));
    QVERIFY(fieldOf(changed, "hash") != hash);
    // Logging in with the new password must return the very hash the edit answered, not just some
    // different one.
    QCOMPARE(fieldOf(accounts.userLogin(requestOf("userName=bia%40example.com&password=nova")), "pwdHash"),
             fieldOf(changed, "hash"));
}

QUELVO_TEST_MAIN(TestAccountActions)
#include "tst_accountactions.moc"
