#pragma once

#include "components/kesto/http_request/httpserviceorvani.h"
#include "platform/popup.h"

// The two dialogs that tell the user a request failed and offer to try again. They send
// nothing themselves: try-again dispatches "INTERNET_TENTARNOVAMENTE", and every failed
// request service sends again; "EXIBIR_POPUP_RETRY" brings them back to the try-again view
// and "INTERNET_FUNCIONOU" closes them.
class AlertRetryBase : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QString labeltext READ labeltext NOTIFY labeltextChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(qreal alertMaxHeight READ alertMaxHeight NOTIFY alertMaxHeightChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
    Q_PROPERTY(bool canCancel READ canCancel CONSTANT)
    Q_PROPERTY(QString skinClass READ skinClass NOTIFY skinClassChanged)
public:
    static constexpr const char *kPadrao = "padrao";
    static constexpr unsigned kModalBackground = 0xE6E6E6;

    Q_INVOKABLE void show(const QString &message = QString(), const QString &state = QString::fromLatin1(kPadrao));

    QString labeltext() const { return m_labeltext; }
    QString message() const { return m_message; }
    qreal alertMaxHeight() const { return m_alertMaxHeight; }
    // True while the waiting view (the gears) stands in place of the try-again view.
    bool waiting() const { return m_waiting; }
    virtual bool canCancel() const = 0;
    // "AlertConexaoSkin" (with its outline) until the dialog's creation completes, then "AlertSkin".
    QString skinClass() const { return m_skinClass; }

    Q_INVOKABLE void ehPraOutro_clickHandler();
    // The cancel control; only the cancellable dialog has one.
    Q_INVOKABLE virtual void cancelar_clickHandler() {}

signals:
    void labeltextChanged();
    void messageChanged();
    void alertMaxHeightChanged();
    void waitingChanged();
    void skinClassChanged();

protected:
    AlertRetryBase(const QString &layoutName, QObject *parent);
    void creationComplete() override;
    void place(const QSizeF &app, qreal height) override;
    void setWaiting(bool waiting);

private:
    QString m_labeltext;
    QString m_message;
    qreal m_alertMaxHeight = 0;
    bool m_waiting = false;
    QString m_skinClass = QStringLiteral("AlertConexaoSkin");
};

// May be cancelled, by its cancel control or the back key; the failed requests stay failed.
class AlertRetryInternet : public AlertRetryBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    explicit AlertRetryInternet(QObject *parent = nullptr);
    bool canCancel() const override { return true; }
    void cancelar_clickHandler() override;

protected:
    bool backKeyPressed() override;
};

// Used while the start-up check runs: only a good answer closes it; the back key does nothing.
class AlertRetryNoCancel : public AlertRetryBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    explicit AlertRetryNoCancel(QObject *parent = nullptr);
    bool canCancel() const override { return false; }

protected:
    bool backKeyPressed() override { return true; }
};

// Opens a new retry dialog of the kind the request service asks for.
void openRetryDialog(RequestServiceHost::RetryDialog kind);
