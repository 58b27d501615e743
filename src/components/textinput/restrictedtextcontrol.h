#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the single-line input and the multi-line area share: a text that is cleaned
// down to the admitted set whenever code writes it, the admitted set itself, the
// keyboard wishes of both controls, and the mark that field checks leave on them.
class RestrictedTextControl : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString restrict READ restrict WRITE setRestrict RESET resetRestrict NOTIFY restrictChanged)
    Q_PROPERTY(bool needsSoftKeyboard READ needsSoftKeyboard CONSTANT)
    Q_PROPERTY(int inputMethodHints READ inputMethodHints CONSTANT)
    Q_PROPERTY(QString errorString READ errorString WRITE setErrorString NOTIFY errorStringChanged)
    Q_PROPERTY(int maxChars READ maxChars WRITE setMaxChars NOTIFY maxCharsChanged)
public:
    explicit RestrictedTextControl(QObject *parent = nullptr);

    // Never null. Writing stores the text cleaned down to the admitted set.
    QString text() const { return m_text; }
    void setText(const QString &text);

    // The admitted set, written as the list of its characters; the default set when
    // none was given. An empty set restores the default.
    QString restrict() const;
    void setRestrict(const QString &set);
    void resetRestrict() { setRestrict(QString()); }

    // The soft keyboard is wanted on focus, without automatic capitalisation.
    bool needsSoftKeyboard() const { return true; }
    // Qt::InputMethodHints, as a whole number for the views.
    int inputMethodHints() const { return Qt::ImhNoAutoUppercase; }

    // The most characters the text keeps (0: no limit); a longer text is cut to it.
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int maxChars);

    // The field's validity mark: the messages of its failing checks, empty when valid.
    QString errorString() const { return m_errorString; }
    void setErrorString(const QString &errorString);

signals:
    void textChanged();
    void restrictChanged();
    void errorStringChanged();
    void maxCharsChanged();
    // The control lost the keyboard focus (the trigger of its field checks).
    void focusOut();

protected:
    QString remove_especiais(const QString &text) const;
    // Stores an edit made in the control itself; when cleaning changed it, the change
    // is announced even if the stored text stays the same, so that the control's view
    // takes the cleaned text back.
    void storeEdit(const QString &edited);

private:
    QString m_text = QStringLiteral("");
    QString m_restrict;
    QString m_errorString;
    int m_maxChars = 0;
};
