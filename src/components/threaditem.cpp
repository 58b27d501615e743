/*
 * Runs the report of a thread entry: a tap opens a form, its closing leads to reportFormClosed(),
 * which sends the reason to the address the subclass builds, and a usable answer goes to the
 * subclass's reportAnswered(). The form, the request service and the interaction controller are
 * made when first needed; the last two are then kept for later use.
 */
#include "components/threaditem.h"

#include "components/controls/controle_de_interacao.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/http_request/httpserviceorvani.h"

ThreadItem::ThreadItem(QObject *parent)
    : QObject(parent), m_coracao(new DrawnIcon(DrawnIcon::Heart, this)), m_denuncia(new DrawnIcon(this))
{
    connect(m_denuncia, &DrawnIcon::clicked, this, &ThreadItem::denunciaClicked);
}

ThreadItem::~ThreadItem()
{
    // The form is created without a parent, so the item has to close it, uncommitted, when it
    // goes.
    if (m_reportForm)
        m_reportForm->close(false);
}

QSharedPointer<Controle_de_interacao> ThreadItem::controle()
{
    if (!m_controle)
        m_controle = Controle_de_interacao::create();
    return m_controle;
}

Alert *ThreadItem::reportForm() const
{
    return m_reportForm.data();
}

Controle_de_interacao *ThreadItem::meuControle_de_interacao()
{
    return controle().data();
}

void ThreadItem::denunciaClicked()
{
    if (m_reportForm)
        return;
    m_reportForm = new Alert;
    m_reportForm->onClose(this, [this](bool commit, const QVariant &) { reportFormClosed(commit); });
    m_reportForm->show(QStringLiteral("0"), QString::fromLatin1(Alert::kReportForm));
}

void ThreadItem::reportFormClosed(bool commit)
{
    const QString reason = m_reportForm ? m_reportForm->textareaDentexto().left(kMaxReasonLength) : QString();
    m_reportForm = nullptr;
    if (!commit || reason.isEmpty())
        return;
    // The handler is added once, together with the service; adding it for each report would handle
    // one answer several times.
    if (!m_denunciar) {
        m_denunciar = HTTPServiceOrvani::create();
        // A failed answer ("error" text) is the retry dialog's; the retry's answer is read here.
        m_denunciar->onResult(this, [this](const QVariant &answer) {
            const bool empty = answer.typeId() == QMetaType::QString && answer.toString().isEmpty();
            if (!empty && !HTTPServiceOrvani::isFailedAnswer(answer))
                reportAnswered(answer);
        });
    }
    m_denunciar->setUrl(reportAddress(reason));
    m_denunciar->send();
}

namespace threaditem {

bool isRealId(const QString &id)
{
    // Surrounding spaces do not count, so " -1 " is refused as well.
    const QString trimmed = id.trimmed();
    return !trimmed.isEmpty() && trimmed != QLatin1String("-1") && trimmed != QLatin1String("undefined") &&
           trimmed != QLatin1String("null");
}

} // namespace threaditem
