#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/callout.h"
#include "platform/view.h"

class DateSpinnerVD;
class FieldValidator;
class HTTPServiceOrvani;
class TextInputRestrictVelisaDurvane;
Q_MOC_INCLUDE("components/datepicker/datespinnervd.h")
Q_MOC_INCLUDE("components/textinput/textinputrestrictvelisadurvane.h")

// The handling of the answers of the registration screen's request service ("userCadastro" and
// "userEditarCadastro"). It holds values only (what the last request was sent as), never the screen,
// and lives with the request service, which outlives the screen while a request is under way or
// stands failed: a registration the server accepted logs the user in also when the screen has gone.
// What belongs to the form (the profile to fill, the button to relabel) goes out as signals, which
// reach a screen only while it exists.
class RegistrationAnswer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // How the last save was sent: a profile save (and for which user) or a new registration.
    bool editing = false;
    QString editedUser;

    void result(const QVariant &answer);
    void fault();

signals:
    // A profile answer ("register" 0) with its record.
    void profileArrived(const QVariant &record);
    // Any answer or failure has been handled.
    void answered();

private:
    void saved(const QVariant &record);
};

// The registration and profile screen. Pushed without data while a user is logged in it edits that
// user's profile (state "normal", the profile asked for at once); otherwise it registers a new user
// (state "novoCadastro"), prefilled from the record of a "loginFace" answer when the Facebook login
// pushed it. A Facebook user's password fields are hidden: a new Facebook registration sends a random
// password made for it (never stored or logged), a Facebook user's profile save sends none, so the
// password stays.
//
// The field controllers (userLogin, userEmail, userNasc, userSenha, userSenhaC) are the layout's
// inputs' controllers. The password inputs keep their texts: they are handed in at the save tap, used
// for the checks and the request, and not kept.
class ViewUsuarioCadastro : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(TextInputRestrictVelisaDurvane *userLogin READ userLogin CONSTANT)
    Q_PROPERTY(TextInputRestrictVelisaDurvane *userEmail READ userEmail CONSTANT)
    Q_PROPERTY(TextInputRestrictVelisaDurvane *userNasc READ userNasc CONSTANT)
    Q_PROPERTY(TextInputRestrictVelisaDurvane *userSenha READ userSenha CONSTANT)
    Q_PROPERTY(TextInputRestrictVelisaDurvane *userSenhaC READ userSenhaC CONSTANT)
    Q_PROPERTY(DateSpinnerVD *dtttt2 READ dateSpinner CONSTANT)
    Q_PROPERTY(bool passwordFieldsVisible READ passwordFieldsVisible NOTIFY formChanged)
    Q_PROPERTY(bool userEmailEnabled READ userEmailEnabled NOTIFY formChanged)
    Q_PROPERTY(bool groupTermosVisible READ groupTermosVisible NOTIFY formChanged)
    Q_PROPERTY(bool termsTicked READ termsTicked WRITE setTermsTicked NOTIFY formChanged)
    Q_PROPERTY(QString termsTickedText READ termsTickedText NOTIFY formChanged)
    Q_PROPERTY(QString sexualidade READ sexualidade WRITE setSexualidade NOTIFY formChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY formChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY formChanged)
    Q_PROPERTY(bool calloutOpen READ calloutOpen NOTIFY calloutOpenChanged)
public:
    static constexpr const char *kNormal = "normal";
    static constexpr const char *kNovoCadastro = "novoCadastro";
    static constexpr const char *kSexFeminino = "sexFeminino";
    static constexpr const char *kSexMasculino = "sexMasculino";
    // The message of a check that shows none.
    static constexpr const char *kInvalido = "invalido";
    // The length of a Facebook user's password.
    static constexpr int kFacebookPasswordLength = 13;
    static constexpr int kEarliestBirthYear = 1900;

    explicit ViewUsuarioCadastro(QObject *parent = nullptr);
    ~ViewUsuarioCadastro() override;

    // Reads a "loginFace" record (Facebook completion); any other data brings nothing.
    void setData(const QVariant &data) override;

    QString currentState() const { return m_state; }
    TextInputRestrictVelisaDurvane *userLogin() const { return m_userLogin; }
    TextInputRestrictVelisaDurvane *userEmail() const { return m_userEmail; }
    TextInputRestrictVelisaDurvane *userNasc() const { return m_userNasc; }
    TextInputRestrictVelisaDurvane *userSenha() const { return m_userSenha; }
    TextInputRestrictVelisaDurvane *userSenhaC() const { return m_userSenhaC; }
    DateSpinnerVD *dateSpinner() const { return m_spinner; }
    bool passwordFieldsVisible() const { return m_passwordsVisible; }
    bool userEmailEnabled() const { return m_emailEnabled; }
    bool groupTermosVisible() const { return m_termsVisible; }
    bool termsTicked() const { return m_termsTicked; }
    void setTermsTicked(bool ticked);
    QString termsTickedText() const { return m_termsTicked ? QStringLiteral("true") : QStringLiteral("false"); }
    // The selected gender option: kSexFeminino, kSexMasculino or none (empty).
    QString sexualidade() const { return m_sexo; }
    void setSexualidade(const QString &option);
    QString buttonLabel() const { return m_buttonLabel; }
    bool buttonEnabled() const { return m_buttonEnabled; }
    bool calloutOpen() const;
    Callout *calloutButtonNasc() const { return m_callout; }

    // What the navigation data prefilled.
    QString userLogintxt() const { return m_userLogintxt; }
    QString userEmailtxt() const { return m_userEmailtxt; }
    QString userNasctxt() const { return m_userNasctxt; }
    QString userSexotxt() const { return m_userSexotxt; }
    std::optional<QString> userFacebookUsername() const { return m_userFacebookUsername; }
    int isEdit() const { return m_isEdit; }
    HTTPServiceOrvani *registerService() const { return m_service.data(); }
    const QList<FieldValidator *> &validatorsArray() const { return m_validators; }

    Q_INVOKABLE QString getFonte() const { return QStringLiteral("Roboto-LightNOCff_2"); }
    // kSexFeminino for "feminino", kSexMasculino for "masculino", none for any other word.
    static QString getValorSexo(const QString &word);
    // "month/day/year" (Facebook) and "year-month-day" (the profile) as "day/month/year": empty stays
    // empty, "0000-00-00" reads as empty, a missing or "undefined" part gives the FORM_DATA text.
    static QString facebookDate(const QString &text);
    static QString profileDate(const QString &text);
    // A calendar day as the form writes it: two-digit day and month, the full year.
    static QString formDate(QDate date);
    // The password text as it is sent: its UTF-8 bytes in standard Base64; empty stays empty.
    static QString encodedPassword(const QString &password);

    // The checks' composed message, empty when every check passed; marks every field.
    QString validarCampos();
    // The save button, with the password inputs' texts as they stand at the tap (ignored while the
    // password fields are hidden).
    Q_INVOKABLE void botaoCadastrar(const QString &senha = QString(), const QString &senhaC = QString());
    // A tap on the birth-date group, whose rectangle (in the application's coordinates) the callout
    // points at.
    Q_INVOKABLE void userNasc_clickHandler(const QRectF &anchor = QRectF());
    Q_INVOKABLE void btnOkData_clickHandler();
    Q_INVOKABLE void btnDataCancelar_clickHandler();
    Q_INVOKABLE void showTermMessage();
    Q_INVOKABLE void femaleLabel_clickHandler() { setSexualidade(QString::fromLatin1(kSexFeminino)); }
    Q_INVOKABLE void maleLabel_clickHandler() { setSexualidade(QString::fromLatin1(kSexMasculino)); }

signals:
    void currentStateChanged();
    void formChanged();
    void calloutOpenChanged();

protected:
    void creationComplete() override;
    void deactivated() override;

private:
    void setState(const QString &state);
    void constructValidator();
    FieldValidator *initValidator(FieldValidator *check, QObject *field, const QString &message, bool required = true);
    FieldValidator *getValidator(QObject *field) const;
    void carregaDadosDoFace();
    void fillUserFields(const QVariant &record);
    void setButtonLabel();
    void profileArrived(const QVariant &record);
    void formChangedBy(bool changed);

    QString m_state = QString::fromLatin1(kNormal);
    TextInputRestrictVelisaDurvane *m_userLogin;
    TextInputRestrictVelisaDurvane *m_userEmail;
    TextInputRestrictVelisaDurvane *m_userNasc;
    TextInputRestrictVelisaDurvane *m_userSenha;
    TextInputRestrictVelisaDurvane *m_userSenhaC;
    DateSpinnerVD *m_spinner;
    QPointer<Callout> m_callout;
    QList<FieldValidator *> m_validators;
    QSharedPointer<HTTPServiceOrvani> m_service;
    RegistrationAnswer *m_answer; // a child of the service

    QString m_userLogintxt;
    QString m_userEmailtxt;
    QString m_userNasctxt;
    QString m_userSexotxt;
    std::optional<QString> m_userFacebookUsername;
    int m_isEdit = 0;
    // A new Facebook registration's password, made for this screen; never stored or logged.
    QString m_facebookPassword;
    bool m_passwordsVisible = true;
    bool m_emailEnabled = true;
    bool m_termsVisible = true;
    bool m_termsTicked = false;
    QString m_sexo;
    QString m_buttonLabel;
    bool m_buttonEnabled = true;
};
