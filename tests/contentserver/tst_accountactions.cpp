#include "quelvotest.h"
#include "contentserver.h"

#include <QXmlStreamReader>

namespace {

// The fields of a record answer, in order: each child of <xml> with the text of its <valor>.
Fields recordFields(const QByteArray &body)
{
    Fields fields;
    QXmlStreamReader reader(body);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("xml"))
        return fields;
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        QString value;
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
};

void TestAccountActions::answers_data()
{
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
    QTest::newRow("hash typed as a password") << "userLogin"
                                              << "userName=ana&password=h-ana-1" << refused;
    QTest::newRow("automatic login with the hash") << "userLogin"
                                                   << "isAutoLogin=1&userName=ana&password=h-ana-1" << ana;
    QTest::newRow("automatic login with the password") << "userLogin"
                                                       << "isAutoLogin=1&userName=ana&password=quelvo123" << refused;
    QTest::newRow("e-mail for the user name") << "userLogin"
                                              << "userName=Ana%40Example.com&password=quelvo123" << ana;
    QTest::newRow("e-mail with a blank") << "userLogin"
                                         << "userName=ana%40example.com+&password=quelvo123" << refused;

    QTest::newRow("linked id with its token")
        << "loginFace"
        << "idface=1001&fnome=Ana+S&fusername=Ana+S&ftoken=fb-token-1001"
        << Fields{{"message", "ok"}, {"success", "1"},      {"nome", "Ana Souza"},
                  {"login", "ana"},  {"username", "Ana S"}, {"pwdHash", "h-ana-1"}};
    QTest::newRow("linked id, another token") << "loginFace"
                                              << "idface=1001&ftoken=fb-token-1002" << token;
    QTest::newRow("linked id, no token") << "loginFace"
                                         << "idface=1001" << token;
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
    QVERIFY(server.hasHandler(action));
    ContentRequest request;
    request.pairs = contentquery::decode(query.toUtf8());
    AccountActions &accounts = server.accounts();
    const ContentAnswer answer = action == QLatin1String("userLogin")            ? accounts.userLogin(request)
                                 : action == QLatin1String("userRecuperarSenha") ? accounts.userRecuperarSenha(request)
                                                                                 : accounts.loginFace(request);
    QCOMPARE(recordFields(answer.body), expected);
}

QUELVO_TEST_MAIN(TestAccountActions)
#include "tst_accountactions.moc"
