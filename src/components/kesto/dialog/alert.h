#pragma once

#include <QSharedPointer>

#include "platform/confirmationdialog.h"
#include "platform/popup.h"

class HTTPServiceOrvani;

// The app's message dialog: information messages, yes/no confirmations, the terms of use
// fetched from the server, a choice of photo source, and the report form. Callers make a
// new one for every message, may listen to its close, and call show().
class Alert : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QString _message READ message NOTIFY messageChanged)
    Q_PROPERTY(QString termoMessage READ termoMessage NOTIFY termoMessageChanged)
    Q_PROPERTY(qreal alertMaxHeight READ alertMaxHeight NOTIFY alertMaxHeightChanged)
    Q_PROPERTY(QString textarea_dentexto READ textareaDentexto WRITE setTextareaDentexto NOTIFY textareaDentextoChanged)
    Q_PROPERTY(QString minhaSkinCLassDoBotaoDenuncia READ skinClassOfReportButtons CONSTANT)
public:
    static constexpr const char *kInformation = "Information";
    static constexpr const char *kConfirmation = "Confirmation";
    static constexpr const char *kTermo = "Termo";
    static constexpr const char *kWhereToTakePicture = "WhereToTakePicture";
    static constexpr const char *kReportForm = "cad_denunciaConteudoTexto";

    explicit Alert(QObject *parent = nullptr);
    ~Alert() override;

    // "Termo" ignores the message and opens once the terms have arrived.
    Q_INVOKABLE void show(const QString &message = QString(), const QString &state = QString::fromLatin1(kInformation));

    QString message() const { return m_message; }
    QString termoMessage() const { return m_termoMessage; }
    qreal alertMaxHeight() const { return m_alertMaxHeight; }
    QString textareaDentexto() const { return m_reason; }
    void setTextareaDentexto(const QString &text);
    QString skinClassOfReportButtons() const { return QStringLiteral("SkinButtonQuelvo"); }
    HTTPServiceOrvani *termsService() const { return m_termsService.data(); }

    // The controls of the states.
    Q_INVOKABLE void acknowledge() { close(false); }
    Q_INVOKABLE void confirm() { close(true); }
    Q_INVOKABLE void cancel() { close(false); }
    Q_INVOKABLE void newPhoto() { close(true, QStringLiteral("newPhoto")); }
    Q_INVOKABLE void choosePhoto() { close(true, QStringLiteral("choosePhoto")); }
    Q_INVOKABLE void caddentexto_clickHandler();
    Q_INVOKABLE void caddentexto_cancelar_clickHandler() { close(false); }

    // A new information dialog with the text.
    static Alert *showMessage(const QString &text);

signals:
    void messageChanged();
    void termoMessageChanged();
    void alertMaxHeightChanged();
    void textareaDentextoChanged();

protected:
    void creationComplete() override;
    void place(const QSizeF &app, qreal height) override;

private:
    void pegaTermo();
    void termsAnswer(const QVariant &answer);
    // A terms dialog whose answer opens nothing is deleted, unless its request stands failed.
    void dropUnlessRetried();

    QString m_message;
    QString m_termoMessage;
    qreal m_alertMaxHeight = 0;
    QString m_reason;
    QSharedPointer<HTTPServiceOrvani> m_termsService;
};

// Confirmation questions asked through a new message dialog in "Confirmation".
class AlertConfirmationDialog : public ConfirmationDialog
{
public:
    void showConfirmation(const QString &text, QObject *context, Closed closed) override;
};
