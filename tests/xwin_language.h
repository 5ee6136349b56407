#pragma once
// Helpers of the real-window tests of a translated edition (xwin_german,
// xwin_language): the English texts a translation says otherwise, every
// text of a window, a label's fit, pictures of the screen and text typed
// through the X server.
#include "xwin_util.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QXmlStreamReader>

namespace XWin {

// A caption without its mnemonic marks: "&Datei" reads "Datei", "&&" stays
// one "&".
inline QString withoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.trimmed();
}

// The English texts that a translated edition says otherwise: every source
// text of its translation file whose translation differs from it (and that
// is no text of the language itself, as "Name" is German or "Message"
// French), and the captions of Qt's own buttons. A text with placeholders
// ("%1 seconds") matches with anything in their place.
class EnglishTexts {
public:
    // Reads the translation file; false when it cannot.
    bool load(const QString &tsPath) {
        QFile file(tsPath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QStringList sources, translations;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString translation = xml.readElementText();
                if (withoutMnemonic(translation) != withoutMnemonic(source)) {
                    sources << withoutMnemonic(source);
                    translations << withoutMnemonic(translation);
                }
            }
        }
        if (xml.hasError() || sources.isEmpty())
            return false;
        // The buttons and dialogs of Qt itself.
        sources << QStringLiteral("Cancel") << QStringLiteral("Yes") << QStringLiteral("No")
                << QStringLiteral("Close") << QStringLiteral("Save") << QStringLiteral("Discard")
                << QStringLiteral("Apply") << QStringLiteral("Open") << QStringLiteral("Reset");
        for (const QString &s : std::as_const(sources)) {
            if (translations.contains(s))
                continue;
            m_exact.insert(s);
            if (s.contains(QRegularExpression(QStringLiteral("%\\d")))) {
                QStringList pieces;
                for (const QString &piece : s.split(QRegularExpression(QStringLiteral("%\\d"))))
                    pieces << QRegularExpression::escape(piece);
                m_patterns.append(
                    {QRegularExpression(QStringLiteral("^") + pieces.join(".+") + "$"), s});
            } else if (s.contains(u' ')) {
                m_phrases << s;
            }
        }
        return true;
    }

    // The English text that `text` is or holds, or an empty string.
    QString in(const QString &text) const {
        const QString t = withoutMnemonic(text);
        if (t.isEmpty())
            return QString();
        if (m_exact.contains(t))
            return t;
        for (const auto &[pattern, source] : m_patterns)
            if (pattern.match(t).hasMatch())
                return source;
        for (const QString &phrase : m_phrases)
            if (t.contains(phrase))
                return phrase;
        return QString();
    }

private:
    QSet<QString> m_exact;
    QList<QPair<QRegularExpression, QString>> m_patterns; // with the text they stand for
    QStringList m_phrases; // of more than one word: found inside longer texts too
};

// Every text of a window that a user can see or a screen reader can read:
// ("where", text) pairs, one a line.
inline QList<QPair<QString, QString>> textsOf(QWidget *window) {
    QList<QPair<QString, QString>> out;
    const auto add = [&out](const QObject *o, const QString &what, const QString &text) {
        for (const QString &line : text.split(u'\n'))
            if (!line.trimmed().isEmpty())
                out.append({QStringLiteral("%1 %2").arg(o->objectName(), what), line});
    };
    add(window, QStringLiteral("title"), window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        add(w, QStringLiteral("accessible name"), w->accessibleName());
        add(w, QStringLiteral("accessible description"), w->accessibleDescription());
        add(w, QStringLiteral("tool tip"), w->toolTip());
        if (auto *l = qobject_cast<QLabel *>(w))
            add(w, QStringLiteral("label"), l->text());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            add(w, QStringLiteral("button"), b->text());
        if (auto *g = qobject_cast<QGroupBox *>(w))
            add(w, QStringLiteral("group"), g->title());
        if (auto *e = qobject_cast<QLineEdit *>(w))
            add(w, QStringLiteral("placeholder"), e->placeholderText());
        if (auto *t = qobject_cast<QPlainTextEdit *>(w))
            add(w, QStringLiteral("text"), t->toPlainText());
        if (auto *v = qobject_cast<QTableView *>(w); v && v->model()) {
            for (int c = 0; c < v->model()->columnCount(); ++c)
                add(w, QStringLiteral("heading"),
                    v->model()->headerData(c, Qt::Horizontal).toString());
        }
    }
    for (QAction *a : window->findChildren<QAction *>())
        if (!a->isSeparator())
            add(a, QStringLiteral("menu item"), a->text());
    return out;
}

// Every English text found in a window: "where: "text" (English "source")"
// lines.
inline QStringList englishIn(const EnglishTexts &english, QWidget *window) {
    QStringList found;
    for (const auto &[where, text] : textsOf(window)) {
        const QString source = english.in(text);
        if (!source.isEmpty())
            found << QStringLiteral("%1: \"%2\" (English \"%3\")").arg(where, text, source);
    }
    return found;
}

// What is wrong with a one-line label's fit: its text wider than the room
// the label leaves for it; an empty string when it fits. (The banners
// change with the game; the other captions are measured offscreen by
// test_captions.)
inline QString labelMisfit(const QLabel *label) {
    const int need = label->fontMetrics().horizontalAdvance(label->text());
    const int room = label->contentsRect().width();
    if (need <= room)
        return QString();
    return QStringLiteral("%1 \"%2\": %3 px needed, %4 px available")
        .arg(label->objectName(), label->text())
        .arg(need)
        .arg(room);
}

// Saves the part of the screen that `area` (in the program's pixels)
// covers, with a margin, as NAME.png in $TW_ARTIFACTS, when it is set.
inline void shootArea(const QRect &area, const QString &name) {
    const QString folder = qEnvironmentVariable("TW_ARTIFACTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QTest::qWait(200); // the last paint reaches the server
    const QRect r = area.adjusted(-4, -4, 4, 4);
    QGuiApplication::primaryScreen()
        ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .save(QStringLiteral("%1/%2.png").arg(folder, name));
}

// Types a text through the X server, as the player's keyboard would.
// xdotool reads its argument in the character set of its locale, and a
// desktop's locale need not be installed where the test runs (the German
// one often is not): it is told the text is UTF-8.
inline void typeText(const QString &text) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), {"type", "--delay", "40", text});
    QVERIFY(p.waitForStarted(5000));
    QVERIFY(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000));
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
             p.readAllStandardError().constData());
    QTest::qWait(100);
}

} // namespace XWin
