#pragma once
// A language in which every text is today's English between guillemets, so that a text shown
// without them is one that never went through the translation.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <utility>

namespace testing {

class MarkingTranslator final : public QTranslator {
public:
    // Whether the mark also names the context the text was asked for in: «[Context]text».
    enum class Naming { Plain, Context };

    // Marks the texts of `contexts` (of every context when empty), but gives the texts of
    // `words` their fixed translation.
    explicit MarkingTranslator(QStringList contexts = {}, QHash<QString, QString> words = {},
                               Naming naming = Naming::Plain)
        : m_contexts(std::move(contexts)), m_words(std::move(words)), m_naming(naming)
    {
    }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        const QString name = QString::fromLatin1(context);
        if (!m_contexts.isEmpty() && !m_contexts.contains(name))
            return {};
        const QString text = QString::fromUtf8(source);
        if (const auto word = m_words.constFind(text); word != m_words.cend())
            return *word;
        return m_naming == Naming::Context ? QStringLiteral("\u00AB[") + name + u']' + text + u'\u00BB'
                                           : u'\u00AB' + text + u'\u00BB';
    }

    static bool marked(const QString& text) { return text.startsWith(u'\u00AB') && text.endsWith(u'\u00BB'); }
    // Whether `text` begins with the mark of a text asked for in `context` (Naming::Context).
    static bool markedIn(const QString& text, const QString& context)
    {
        return text.startsWith(QStringLiteral("\u00AB[") + context + u']');
    }
    // `text` with its marks taken out.
    static QString unmarked(QString text) { return text.remove(u'\u00AB').remove(u'\u00BB'); }

private:
    QStringList m_contexts;
    QHash<QString, QString> m_words;
    Naming m_naming;
};

inline bool hasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

}
