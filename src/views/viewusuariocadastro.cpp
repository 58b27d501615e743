/*
 * Runs one form for two jobs: registering a new user and editing the profile of a logged-in one.
 * setData keeps values handed over from Facebook, creationComplete puts them into the inputs and,
 * for a logged-in user, requests the profile. A save passes the field checks, then goes out
 * through the same service as the profile request. RegistrationAnswer reads both kinds of answer,
 * and its signals fill the form and free the button again. The login state decides the form's
 * state, the button's label and whether a save counts as an edit.
 */
#include "views/viewusuariocadastro.h"

#include "components/datepicker/datespinnervd.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/kesto/validators/datevalidator.h"
#include "components/kesto/validators/emailvalidator.h"
#include "components/kesto/validators/stringvalidator.h"
#include "components/textinput/textinputrestrictvelisadurvane.h"
#include "events/appevents.h"
#include "platform/answerreaders.h"
#include "platform/callout.h"
#include "platform/facebookclient.h"
#include "quelvo.h"
#include "utils/facebookmanagerutilsspreadium.h"
#include "utils/joomlautils.h"
#include "utils/usersession.h"
#include "utils/validator/comparevalidator.h"
#include "views/accountscreen.h"

#include <QRandomGenerator>
#include <QScopeGuard>

using accountscreen::setWaiting;
using accountscreen::showMessage;

namespace {

// A check of the text without its leading and trailing white space, as the request sends it.
template <class Check> class TrimmedCheck : public Check
{
public:
    using Check::Check;

protected:
    QList<ValidationResult> doValidation(const QVariant &value) override
    {
        // The field itself keeps its spaces; text of spaces alone reaches the base check as an
        // empty text.
        return Check::doValidation(value.toString().trimmed());
    }
};

// The birth date: a real day/month/year date from the first day of 1900 to today.
class BirthDateCheck : public DateValidator
{
public:
    using DateValidator::DateValidator;

protected:
    QList<ValidationResult> doValidation(const QVariant &value) override
    {
        // The range is looked at only when the base check finds no error, so a malformed date gets
        // one result, not two.
        QList<ValidationResult> results = DateValidator::doValidation(value);
        if (!results.isEmpty())
            return results;
        const QDate date = QDate::fromString(value.toString(), QStringLiteral("d/M/yyyy"));
        // Both ends count: 1 January 1900 and today pass, tomorrow does not. A text that could not
        // be parsed gives an invalid date, which compares lower than a valid one and fails the
        // first test.
        if (date >= QDate(ViewUsuarioCadastro::kEarliestBirthYear, 1, 1) && date <= QDate::currentDate())
            return {};
        return {ValidationResult{true, QString(), QStringLiteral("outOfRange"), invalidError()}};
    }
};

// Day, month and year in the given order of a date text split at `separator`, as "day/month/year".
QString reorderedDate(const QString &text, QChar separator, int dayAt, int monthAt, int yearAt)
{
    if (text.isEmpty())
        return text;
    const QStringList parts = text.split(separator);
    // A position past the end and the literal word "undefined" both count as missing.
    const auto part = [&parts](int at) {
        return at < parts.size() && parts.at(at) != QLatin1String("undefined") ? std::optional(parts.at(at))
                                                                               : std::nullopt;
    };
    const auto day = part(dayAt);
    const auto month = part(monthAt);
    const auto year = part(yearAt);
    // One missing part drops the whole date: "03/25" has no third part, so the caller gets the
    // translated FORM_DATA text instead of a partial date.
    if (!day || !month || !year)
        return qtTrId("FORM_DATA");
    return *day + QLatin1Char('/') + *month + QLatin1Char('/') + *year;
}

QString randomPassword(int length)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString password;
    password.reserve(length);
    // The alphabet has 26 + 26 + 10 = 62 characters, and bounded(62) gives an index from 0 to 61,
    // so at() stays in range. The numbers come from the operating system's random source.
    for (int i = 0; i < length; ++i)
        password += alphabet.at(int(QRandomGenerator::system()->bounded(quint32(alphabet.size()))));
    return password;
}

} // namespace

// ---- the answer ----

void RegistrationAnswer::result(const QVariant &answer)
{
    setWaiting(false);
    const accountscreen::MessageAnswer read = accountscreen::readMessageAnswer(answer);
    bool hasRegister = false;
    // Profile and save answers arrive here alike, and this field tells them apart: 0 marks a
    // profile, another value leaves the decision to the success field.
    const QString registerField = answerreaders::recordValue(read.record, QStringLiteral("register"), &hasRegister);
    bool isNumber = false;
    if (read.empty) {
        showMessage(qtTrId("ERRO_DADOS2"));
    } else if (!read.readable || !hasRegister) {
        // The left side of the && must run first, because numberOf fills isNumber. A register
        // value that is not a number is no profile and falls through to the success test.
        showMessage(qtTrId("ERRO_DADOS1"));
    } else if (answerreaders::numberOf(registerField, &isNumber) == 0 && isNumber) {
        emit profileArrived(read.record);
    } else if (answerreaders::numberOf(read.success, &isNumber) == 1 && isNumber) {
        saved(read.record);
    } else {
        showMessage(read.message);
    }
    // Sent on every path and after the branches above, so setButtonLabel sees the login state that
    // they left behind.
    emit answered();
}

void RegistrationAnswer::saved(const QVariant &record)
{
    bool hasLogin = false;
    bool hasHash = false;
    const QString login = answerreaders::recordValue(record, QStringLiteral("login"), &hasLogin);
    const QString hash = answerreaders::recordValue(record, QStringLiteral("hash"), &hasHash);
    // The login and the hash are needed together; with one of them missing the session is left
    // untouched.
    if (!hasLogin || !hasHash)
        return showMessage(qtTrId("ERRO_DADOS1"));
    if (editing) {
        // A changed password gets a new hash (and the server may name the login anew): keep them,
        // or the automatic login and every request with the credentials would fail. Only while the
        // session is still the user's who saved.
        if (JoomlaUtils::isUserLogged() && JoomlaUtils::usernameJoomla() == editedUser &&
            (login != JoomlaUtils::usernameJoomla() || hash != JoomlaUtils::passwordJoomla())) {
            // Only the login and the hash are new; the full name and the Facebook flag are carried
            // over from the running session. When both values equal the session's, this step is
            // skipped.
            UserSession::logIn({{UserRecord::kNomeCompleto, JoomlaUtils::fullNameJoomla()},
                                {UserRecord::kUsernameJoomla, login},
                                {UserRecord::kPasswordJoomla, hash},
                                {UserRecord::kIsFacebookUser, JoomlaUtils::isFacebookUser()}});
        }
        return showMessage(qtTrId("FORM_MSG_EDIT"));
    }
    // The password kept for the login is the hash from the answer, not the text the user typed.
    const QVariantMap user{{UserRecord::kUsernameJoomla, login},
                           {UserRecord::kPasswordJoomla, hash},
                           {UserRecord::kIsFacebookUser, JoomlaUtils::isFacebookUser()}};
    // Not in lower case; the login follows at once, behind the dialog.
    Alert::showMessage(qtTrId(quelvo::isVelisa() ? "FORM_MSG_CONCLUIDO_VD" : "FORM_MSG_CONCLUIDO_QV"));
    // Without an app object the dialog still shows, but neither the login nor the menu event
    // follows.
    if (quelvo *app = quelvo::instance()) {
        app->doLogin(user);
        app->events()->dispatchEvent(AppEvents::kConstroiMenu);
    }
}

void RegistrationAnswer::fault()
{
    // A failed request ends like an answered one, with the wait over and the button freed, so the
    // user can try again.
    setWaiting(false);
    showMessage(qtTrId("FORM_ERROR_INTERNET"));
    emit answered();
}

// ---- the screen ----

ViewUsuarioCadastro::ViewUsuarioCadastro(QObject *parent)
    : View(parent), m_userLogin(new TextInputRestrictVelisaDurvane(this)),
      m_userEmail(new TextInputRestrictVelisaDurvane(this)), m_userNasc(new TextInputRestrictVelisaDurvane(this)),
      m_userSenha(new TextInputRestrictVelisaDurvane(this)), m_userSenhaC(new TextInputRestrictVelisaDurvane(this)),
      m_spinner(new DateSpinnerVD(this)), m_service(HTTPServiceOrvani::create()),
      m_answer(new RegistrationAnswer(m_service.data()))
{
    // The callbacks hold the answer object, a child of the service, and not the screen. The screen
    // listens through signals, which Qt disconnects when the receiver is destroyed.
    RegistrationAnswer *answer = m_answer;
    m_service->onResult(answer, [answer](const QVariant &result) { answer->result(result); });
    m_service->onFault(answer, [answer](const QVariantMap &) { answer->fault(); });
    connect(answer, &RegistrationAnswer::profileArrived, this, &ViewUsuarioCadastro::profileArrived);
    connect(answer, &RegistrationAnswer::answered, this, &ViewUsuarioCadastro::setButtonLabel);
}

ViewUsuarioCadastro::~ViewUsuarioCadastro()
{
    // The callout exists only after the first tap on the birth date, hence the test.
    if (m_callout)
        m_callout->close(false);
}

void ViewUsuarioCadastro::setData(const QVariant &data)
{
    View::setData(data);
    // Data of another type, such as an empty QVariant, leaves the kept texts as they are.
    if (data.typeId() != QMetaType::QVariantMap)
        return;
    bool found = false;
    // Each call overwrites the shared found flag, so it has to be tested before the next field is
    // read.
    const auto read = [&](const char *field) {
        return answerreaders::recordValue(data, QString::fromLatin1(field), &found);
    };
    // The first field that is missing ends the reading.
    m_userLogintxt = read("nomeFacebook");
    if (!found)
        return;
    m_userEmailtxt = read("email");
    if (!found)
        return;
    m_userNasctxt = read("data_nascimento");
    if (!found)
        return;
    const QString id = read("idFacebook");
    if (!found)
        return;
    // Reached only when name, e-mail, birth date and id were all present. The gender alone is
    // optional and leaves its old value when missing.
    m_userFacebookUsername = id;
    m_userNasctxt = facebookDate(m_userNasctxt);
    const QString sexo = read("sexo");
    if (found)
        m_userSexotxt = sexo;
}

QString ViewUsuarioCadastro::facebookDate(const QString &text)
{
    // Facebook puts the month first: "03/25/1990" becomes "25/03/1990".
    return reorderedDate(text, QLatin1Char('/'), 1, 0, 2);
}

QString ViewUsuarioCadastro::profileDate(const QString &text)
{
    // The server's "no date".
    if (text == QLatin1String("0000-00-00"))
        return QString();
    // The year comes first here: "1990-03-25" splits into three parts, and taking them at 2, 1 and
    // 0 gives "25/03/1990".
    return reorderedDate(text, QLatin1Char('-'), 2, 1, 0);
}

QString ViewUsuarioCadastro::formDate(QDate date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString ViewUsuarioCadastro::encodedPassword(const QString &password)
{
    // Base64 works on bytes, so the text is turned into UTF-8 first and accented letters survive;
    // "abc" becomes "YWJj".
    return QString::fromLatin1(password.toUtf8().toBase64());
}

QString ViewUsuarioCadastro::getValorSexo(const QString &word)
{
    if (word == QLatin1String("feminino"))
        return QString::fromLatin1(kSexFeminino);
    if (word == QLatin1String("masculino"))
        return QString::fromLatin1(kSexMasculino);
    // An unknown word gives an empty text, which setSexualidade takes as no choice.
    return QString();
}

void ViewUsuarioCadastro::setState(const QString &state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit currentStateChanged();
}

void ViewUsuarioCadastro::formChangedBy(bool changed)
{
    if (changed)
        emit formChanged();
}

void ViewUsuarioCadastro::setTermsTicked(bool ticked)
{
    // The comparison comes before the assignment and the signal after it, so a listener reads the
    // new value and an unchanged tick stays silent.
    const bool changed = ticked != m_termsTicked;
    m_termsTicked = ticked;
    formChangedBy(changed);
}

void ViewUsuarioCadastro::setSexualidade(const QString &option)
{
    // An option other than the two known ones clears the choice rather than being stored.
    const QString chosen =
        option == QLatin1String(kSexFeminino) || option == QLatin1String(kSexMasculino) ? option : QString();
    const bool changed = chosen != m_sexo;
    m_sexo = chosen;
    formChangedBy(changed);
}

void ViewUsuarioCadastro::creationComplete()
{
    // The shared action bar wears the default skin from now on.
    if (quelvo *app = quelvo::instance())
        app->mainvn()->setActionBarStyle(QStringLiteral("skinClass"), QStringLiteral("SkinActionBarDefault"));
    // These texts come from setData, so the data has to be set before this method runs to reach
    // the inputs here.
    m_userLogin->setText(m_userLogintxt);
    m_userEmail->setText(m_userEmailtxt);
    m_userNasc->setText(m_userNasctxt);
    const bool facebook = JoomlaUtils::isFacebookUser();
    const bool logged = JoomlaUtils::isUserLogged();
    if (facebook) {
        m_passwordsVisible = false;
        m_sexo = getValorSexo(m_userSexotxt);
        // A new Facebook registration gets a password of its own; a Facebook user's profile save
        // sends none, so the account's password stays.
        if (!logged)
            m_facebookPassword = randomPassword(kFacebookPasswordLength);
    }
    if (logged) {
        setState(QString::fromLatin1(kNormal));
        m_emailEnabled = false;
        // Saved once the profile is in the form.
        m_buttonLabel = qtTrId("FORM_BOTAO_SALVAR");
        // The button stays disabled until RegistrationAnswer emits answered, whether the profile
        // arrives or the request fails.
        m_buttonEnabled = false;
        RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("userEditarCadastro"));
        url.add(JoomlaUtils::getUserCredentialPairs());
        m_service->setUrl(url);
        setWaiting(true);
        m_service->send();
    } else {
        setState(QString::fromLatin1(kNovoCadastro));
        m_buttonLabel = qtTrId("FORM_BOTAO_CADASTRO");
        m_buttonEnabled = true;
        if (facebook)
            carregaDadosDoFace();
    }
    emit formChanged();
    // The checks depend on the password visibility, the generated password and the state, so all
    // three are settled first. profileArrived later looks up these checks to relax them.
    constructValidator();
    if (quelvo *app = quelvo::instance())
        app->btnVoltar()->setVisible(true);
}

void ViewUsuarioCadastro::carregaDadosDoFace()
{
    FacebookClient *client = FacebookManagerUtilsSpreadium::client();
    if (!client)
        return;
    // The text at the time of the request serves as a mark: if the input still holds it when the
    // profile comes, nobody has edited it and the address may be replaced.
    const QString prefilled = m_userEmail->text();
    client->requestProfile(this, [this, prefilled](bool success, const FacebookProfile &profile) {
        // The user may have typed an address meanwhile: that one stays.
        if (success && m_userEmail->text() == prefilled)
            m_userEmail->setText(profile.email);
    });
}

// Binds a check to the "text" property of its field, gives it one message for its kinds of failure
// and adds it to the list that a save runs through. The order of the calls is therefore the order
// of the messages, and it decides which check getValidator finds first.
FieldValidator *ViewUsuarioCadastro::initValidator(FieldValidator *check, QObject *field, const QString &message,
                                                   bool required)
{
    // A check without a message gets the kInvalido marker, which validarCampos leaves out of its
    // text.
    const QString text = message.isEmpty() ? QString::fromLatin1(kInvalido) : message;
    check->setSource(field);
    check->setSourceProperty(QStringLiteral("text"));
    // The password inputs keep their texts: their checks run at a save only.
    if (field != this && field != m_userSenha && field != m_userSenhaC)
        check->setTriggerEvent(QStringLiteral("focusOut"));
    check->setRequired(required);
    check->setRequiredFieldError(text);
    // The cast accepts derived classes too, so TrimmedCheck<StringValidator> takes this branch and
    // BirthDateCheck the next one.
    if (auto *length = qobject_cast<StringValidator *>(check)) {
        length->setMinLength(1);
        length->setMaxLength(999999999);
        length->setTooShortError(text);
        length->setTooLongError(text);
    } else if (auto *date = qobject_cast<DateValidator *>(check)) {
        date->setInvalidError(text);
    } else if (auto *email = qobject_cast<EmailValidator *>(check)) {
        email->setInvalidError(text);
    } else if (auto *compare = qobject_cast<CompareValidator *>(check)) {
        compare->setErrorMessage(text);
    }
    m_validators.append(check);
    return check;
}

void ViewUsuarioCadastro::constructValidator()
{
    initValidator(new BirthDateCheck(this), m_userNasc, qtTrId("ERRO_NASC_INCORRETO"));
    initValidator(new TrimmedCheck<EmailValidator>(this), m_userEmail, qtTrId("ERRO_EMAIL_INCORRETO"));
    initValidator(new TrimmedCheck<StringValidator>(this), m_userLogin, qtTrId("ERRO_LOGIN_INCORRETO"));
    // A Facebook user's hidden password fields are filled by the screen, or left empty in a profile.
    const bool passwordsRequired = m_passwordsVisible || !m_facebookPassword.isEmpty();
    initValidator(new StringValidator(this), m_userSenha, qtTrId("ERRO_SENHA_INCORRETO"), passwordsRequired);
    initValidator(new StringValidator(this), m_userSenhaC, qtTrId("ERRO_SENHAC_INCORRETO"), passwordsRequired);
    auto *compare = new CompareValidator(this);
    compare->setValueToCompare(m_userSenhaC);
    // This is the second check on the password input. It has to come after the length check,
    // because getValidator returns the first match and profileArrived means the length check.
    initValidator(compare, m_userSenha, QString());
    auto *terms = new StringValidator(this);
    initValidator(terms, this, QString());
    // These two settings replace the "text" property and the length limit of 999999999 that
    // initValidator has just set, so they must follow it. A text of 4 characters is still
    // accepted, one of 5 is too long.
    terms->setSourceProperty(QStringLiteral("termsTickedText"));
    terms->setMaxLength(4);
    // A new registration names a gender; a profile keeps the one the server has.
    auto *gender = new StringValidator(this);
    initValidator(gender, this, qtTrId("ERRO_SEXO_INCORRETO"), m_state == QLatin1String(kNovoCadastro));
    // Set after initValidator for the same reason: until then the source property is "text".
    gender->setSourceProperty(QStringLiteral("sexualidade"));
}

FieldValidator *ViewUsuarioCadastro::getValidator(QObject *field) const
{
    for (FieldValidator *check : m_validators) {
        if (check->source() == field)
            return check;
    }
    // A field without a check gives null, which the caller has to test for.
    return nullptr;
}

QString ViewUsuarioCadastro::validarCampos()
{
    for (FieldValidator *check : m_validators)
        check->setEnabled(true);
    // The whole list runs, with no stop at the first failure, so one save can report several
    // fields.
    FieldValidator::validateAll(m_validators);
    QStringList messages;
    for (FieldValidator *check : m_validators) {
        for (const ValidationResult &result : check->validate()) {
            // Each check adds its first real message at most. With a bad birth date and a bad
            // e-mail the text holds both, in that order, joined by a comma.
            if (result.isError && result.errorMessage != QLatin1String(kInvalido)) {
                messages << result.errorMessage;
                break;
            }
        }
    }
    // Failures that carry only the marker also end here as an empty text, so an empty result does
    // not mean that each check passed; botaoCadastrar tests the password match and the terms
    // itself.
    if (messages.isEmpty())
        return QString();
    return qtTrId("ERROR_PREENCHIMENTO1") + messages.join(QStringLiteral(", ")) + qtTrId("ERROR_PREENCHIMENTO2");
}

void ViewUsuarioCadastro::botaoCadastrar(const QString &senha, const QString &senhaC)
{
    // The checks and the request see the passwords for the moment of the tap only.
    const QString password = m_passwordsVisible ? senha : m_facebookPassword;
    // While the password fields are hidden, both arguments are ignored and the generated password
    // stands in for the pair, so the two match. In a Facebook user's profile both are empty.
    const QString confirmation = m_passwordsVisible ? senhaC : m_facebookPassword;
    m_userSenha->setText(password);
    m_userSenhaC->setText(confirmation);
    // The guard clears both inputs on every way out, the early returns included. The request uses
    // the local copy, not the inputs.
    const auto forget = qScopeGuard([this] {
        m_userSenha->setText(QString());
        m_userSenhaC->setText(QString());
    });
    const QString message = validarCampos();
    if (!message.isEmpty())
        return showMessage(message);
    // The compare check reports a mismatch with the marker only, so the user learns of it here.
    if (password != confirmation)
        return showMessage(qtTrId("ERRO_SENHAS_IGUAIS"));
    // The tick is asked for only while the terms are shown; profileArrived hides them.
    if (!m_termsTicked && m_termsVisible)
        return showMessage(qtTrId("ERRO_TERMOS"));

    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("userCadastro"));
    const bool logged = JoomlaUtils::isUserLogged();
    if (logged)
        m_isEdit = 1;
    url.add(QStringLiteral("usernasc"), m_userNasc->text())
        .add(QStringLiteral("name"), m_userLogin->text().trimmed())
        .add(QStringLiteral("userEmail"), m_userEmail->text().trimmed())
        .add(QStringLiteral("userSenha"), encodedPassword(password))
        .add(QStringLiteral("sexo"),
             m_sexo == QLatin1String(kSexMasculino) ? QStringLiteral("masculino") : QStringLiteral("feminino"))
        .add(QStringLiteral("userFacebook"), m_userFacebookUsername.value_or(QString()))
        .add(QStringLiteral("isEdit"), QString::number(m_isEdit));
    // Both values are taken when the save goes out, because the session may have changed by the
    // time the answer comes. saved() compares editedUser with the user logged in then and leaves a
    // different user's session alone.
    m_answer->editing = logged;
    m_answer->editedUser = logged ? JoomlaUtils::usernameJoomla() : QString();
    m_service->setUrl(url);
    setWaiting(true);
    m_service->send();
}

void ViewUsuarioCadastro::profileArrived(const QVariant &record)
{
    m_termsVisible = false;
    // For both inputs getValidator finds the length check, which stops being required: the profile
    // brings no password to fill them with.
    for (QObject *field : {static_cast<QObject *>(m_userSenha), static_cast<QObject *>(m_userSenhaC)}) {
        if (FieldValidator *check = getValidator(field))
            check->setRequired(false);
    }
    emit formChanged();
    fillUserFields(record);
}

// Fills the form field by field. The first missing one shows the error and stops, so the inputs
// before it already hold the new values and those after it keep the old ones.
void ViewUsuarioCadastro::fillUserFields(const QVariant &record)
{
    bool found = false;
    const auto read = [&](const char *field) {
        return answerreaders::recordValue(record, QString::fromLatin1(field), &found);
    };
    const auto fail = [] { showMessage(qtTrId("FORM_MSG_EDIT_ERROR")); };
    // The record's username field is what fills the e-mail input.
    const QString email = read("username");
    if (!found)
        return fail();
    m_userEmail->setText(email);
    const QString name = read("name");
    if (!found)
        return fail();
    m_userLogin->setText(name);
    const QString birth = read("nascimento");
    if (!found)
        return fail();
    m_userNasc->setText(profileDate(birth));
    const QString sexo = read("sexo");
    if (!found)
        return fail();
    // The word from the record is mapped to the form's option first; an unknown word clears the
    // choice.
    setSexualidade(getValorSexo(sexo));
}

void ViewUsuarioCadastro::setButtonLabel()
{
    m_buttonEnabled = true;
    // The label follows the login state at this moment, which may differ from the one at the time
    // of the request.
    m_buttonLabel = qtTrId(JoomlaUtils::isUserLogged() ? "FORM_BOTAO_SALVAR" : "FORM_BOTAO_CADASTRO");
    emit formChanged();
}

bool ViewUsuarioCadastro::calloutOpen() const
{
    return m_callout && m_callout->isOpen();
}

void ViewUsuarioCadastro::userNasc_clickHandler(const QRectF &anchor)
{
    if (calloutOpen())
        return;
    // The callout is made on the first tap and reused afterwards, so its signal is connected once.
    if (!m_callout) {
        m_callout = new Callout(QStringLiteral("PlinthCalloutSkin"), QStringLiteral("CalloutNascimento"), this);
        connect(m_callout, &Popup::isOpenChanged, this, &ViewUsuarioCadastro::calloutOpenChanged);
    }
    m_callout->openDropDown(anchor);
}

void ViewUsuarioCadastro::btnOkData_clickHandler()
{
    const QDate chosen = m_spinner->selectedDate();
    // Without a valid date in the spinner, today's is used. 7 March 2005 is written as
    // "07/03/2005", the day-first order that the birth date check reads.
    m_userNasc->setText(formDate(chosen.isValid() ? chosen : QDate::currentDate()));
    if (m_callout)
        m_callout->closeDropDown();
}

void ViewUsuarioCadastro::btnDataCancelar_clickHandler()
{
    // Closing is all that happens: the birth date input keeps its text.
    if (m_callout)
        m_callout->closeDropDown();
}

void ViewUsuarioCadastro::showTermMessage()
{
    auto *alert = new Alert;
    alert->show(QString(), QString::fromLatin1(Alert::kTermo));
}

void ViewUsuarioCadastro::deactivated()
{
    // A Facebook registration left unfinished ends the Facebook login.
    if (!JoomlaUtils::isUserLogged() && JoomlaUtils::isFacebookUser())
        FacebookManagerUtilsSpreadium::doLogout();
}
