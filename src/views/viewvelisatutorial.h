#pragma once

#include <QList>
#include <QSharedPointer>
#include <optional>

#include "components/vd/postrecord.h"
#include "platform/view.h"

class CarrosselTutorial;
class HTTPServiceOrvani;

// The tutorial: the pictures of the tutorial posts for the app's edition and language, one post at a
// time in a horizontal carousel; a vertical swipe moves to the previous or the next post, and every
// page's close control ends the tutorial with the edition's home screen pushed over it.
class ViewVelisaTutorial : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(CarrosselTutorial *lista READ lista CONSTANT)
    Q_PROPERTY(int index_do_meuArrayComTodoXML_atual READ index_do_meuArrayComTodoXML_atual NOTIFY itemAtualChanged)
public:
    explicit ViewVelisaTutorial(QObject *parent = nullptr);
    ~ViewVelisaTutorial() override;

    CarrosselTutorial *lista() const { return m_lista; }
    HTTPServiceOrvani *datasourceXML() const { return m_datasourceXML.data(); }
    const QList<PostRecord> &meuArrayComTodoXML() const { return m_posts; }
    int index_do_meuArrayComTodoXML_atual() const { return m_index; }
    std::optional<PostRecord> itemAtual() const { return m_itemAtual; }

    // A swipe on the carousel: offsetY +1 (downwards) shows the previous post, -1 the next one
    // (the first after the last); horizontal swipes are the carousel's own.
    Q_INVOKABLE void lista_gestureSwipeHandler(int offsetX, int offsetY);
    // Ends the tutorial: "_first" becomes "0" and the edition's home screen is pushed.
    Q_INVOKABLE void closeTutorial();

signals:
    void itemAtualChanged();

protected:
    void creationComplete() override;

private:
    void answer(const QVariant &answer);
    void show(int index);

    CarrosselTutorial *m_lista;
    QSharedPointer<HTTPServiceOrvani> m_datasourceXML;
    QList<PostRecord> m_posts;
    int m_index = 0;
    std::optional<PostRecord> m_itemAtual;
};
