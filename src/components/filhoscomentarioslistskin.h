#pragma once

#include <QPointer>

#include "components/comentariorecord.h"
#include "components/threaditem.h"

class RespostasModel;

// One reply to a comment: its like and its report. It belongs to its row of the replies list and
// keeps its like there. A reply cannot be answered.
class FilhosComentariosListSkin : public ThreadItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reply items belong to their list.")
public:
    static constexpr const char *kTipo = "comentarioFilho";
    static constexpr const char *kTipoDenuncia = "subcomentario";
    // The fixed texts of the report's outcome.
    static constexpr const char *kDenunciaEnviada = "Denuncia enviada com sucesso.";
    static constexpr const char *kDenunciaNaoEnviada = "Denuncia não enviada";

    FilhosComentariosListSkin(RespostasModel *replies, int reply);
    ~FilhosComentariosListSkin() override;

    const ReplyRecord &data() const;

    // A tap on the heart: a like of the reply (every tap sends one).
    Q_INVOKABLE void coracaoClicked();

    // The row now holds another record.
    void recordReplaced();

protected:
    RequestUrl reportAddress(const QString &reason) const override;
    void reportAnswered(const QVariant &answer) override;

private:
    void likeConfirmed();
    void syncHeart();

    QPointer<RespostasModel> m_replies;
    int m_reply;
    bool m_listening = false;
};
