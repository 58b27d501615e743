#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "drawnicon.h"
#include "platform/requesturl.h"

class Alert;
class Controle_de_interacao;
class HTTPServiceOrvani;

// What a comment item and a reply item share: the heart and the report icon, the interaction
// controller (made at the first like or reply, so that a long thread costs nothing until used)
// and the report, asked for in the message dialog's report form and sent through the item's own
// request service. Items live with their row of the list, not with the view that shows them.
class ThreadItem : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(DrawnIcon *coracaoVD READ coracaoVD CONSTANT)
    Q_PROPERTY(DrawnIcon *denunciaVD READ denunciaVD CONSTANT)
public:
    // A report reason is cut to this many characters, so that the request stays within what
    // servers accept.
    static constexpr int kMaxReasonLength = 500;

    ~ThreadItem() override;

    DrawnIcon *coracaoVD() const { return m_coracao; }
    DrawnIcon *denunciaVD() const { return m_denuncia; }
    Controle_de_interacao *meuControle_de_interacao();
    HTTPServiceOrvani *dataSourceDenunciar() const { return m_denunciar.data(); }
    // The report form while it is open.
    Alert *reportForm() const;

    // A tap on the report icon: opens the report form; a reason given with send is reported.
    Q_INVOKABLE void denunciaClicked();

protected:
    explicit ThreadItem(QObject *parent);
    QSharedPointer<Controle_de_interacao> controle();
    // The report's address for a reason (the request frame of "enviardenuncia" and the pairs).
    virtual RequestUrl reportAddress(const QString &reason) const = 0;
    // A good report answer that is not empty.
    virtual void reportAnswered(const QVariant &answer) = 0;

private:
    void reportFormClosed(bool commit);

    DrawnIcon *m_coracao;
    DrawnIcon *m_denuncia;
    QSharedPointer<Controle_de_interacao> m_controle;
    QSharedPointer<HTTPServiceOrvani> m_denunciar;
    QPointer<Alert> m_reportForm;
};

namespace threaditem {
// Whether an interaction answer named a real element: not empty, "-1", "undefined" or "null".
bool isRealId(const QString &id);
} // namespace threaditem
