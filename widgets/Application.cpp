/*
 * Runs the main form with its message loop and keeps the state shared by all windows: the screen
 * pointer and the presenter for boxes. Errors, messages and a failed start all reach present,
 * which lifts the pointer override while the box is open. setCursor and present both depend on
 * overridden_, which tells whether an override cursor of this object is on Qt's stack.
 */
#include "widgets/Application.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <typeinfo>

#include "system/FileSearch.h"
#include "widgets/AnsiText.h"
#include "widgets/CursorId.h"
#include "widgets/ExceptionClass.h"
#include "widgets/SqlWaitCursor.h"

namespace spravka::widgets {

namespace {

QCursor qCursorOf(int id) {
    switch (id) {
        case crHourGlass:
            return QCursor(Qt::WaitCursor);
        case crSQLWait:
            return sqlWaitCursor();
        // crArrow lands here, as does an unknown id; crDefault does not, because
        // showOverrideCursor handles it before calling.
        default:
            return QCursor(Qt::ArrowCursor);
    }
}

QString programFileName() {
    return QString::fromStdString(system::programFile().filename().string());
}

QString applicationErrorText(const std::string& exceptionClass, const AnsiString& message) {
    // The three-argument arg replaces all markers in one pass, so a "%1" inside the message stays
    // as it is.
    return QStringLiteral("Exception %1 in module %2.\n%3")
        .arg(QString::fromStdString(exceptionClass), programFileName(),
             qStringFromAnsi(Application::withFullStop(message)));
}

// Closing the main form ends the loop; other windows that happen to be open (a box, a tooltip) do not keep it
// running. The check waits until the close has been handled, since a form may refuse it.
class MainFormCloseWatcher : public QObject {
public:
    explicit MainFormCloseWatcher(QWidget* form) : form_(form) { form->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && event->type() == QEvent::Close) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // form_ is null if the form was deleted before this queued call ran; a form
                    // that refused the close is still visible, and the loop goes on.
                    if (form_ && !form_->isVisible()) QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        // False lets the close event travel on to the form, which decides whether to accept it.
        return false;
    }

private:
    QPointer<QWidget> form_;
};

// A box shows the system's own pointer while it is open, whatever the screen pointer is.
class DefaultPointerWhileOpen {
public:
    explicit DefaultPointerWhileOpen(bool overridden) : overridden_(overridden) {
        if (!overridden_) return;
        // Copied before the restore, which removes the stack entry this pointer refers to. The
        // pointer is null when no override is set, hence the early return above.
        cursor_ = *QGuiApplication::overrideCursor();
        QGuiApplication::restoreOverrideCursor();
    }
    ~DefaultPointerWhileOpen() {
        if (overridden_) QGuiApplication::setOverrideCursor(cursor_);
    }
    DefaultPointerWhileOpen(const DefaultPointerWhileOpen&) = delete;
    DefaultPointerWhileOpen& operator=(const DefaultPointerWhileOpen&) = delete;

private:
    bool overridden_;
    QCursor cursor_;
};

}  // namespace

QString Application::titleOfProgramFile(const QString& programFile) {
    // Without a separator both searches give -1, so mid(0) keeps the whole name.
    // "C:\APP\DEMO.V2.EXE" becomes "DEMO.V2.EXE", then "DEMO", and finally "Demo".
    QString name = programFile.mid(std::max(programFile.lastIndexOf('/'), programFile.lastIndexOf('\\')) + 1);
    if (const qsizetype dot = name.indexOf('.'); dot >= 0) name.truncate(dot);
    // Whole code points, so that a surrogate pair counts as one character and is not split by the
    // lower-casing.
    const QList<uint> characters = name.toUcs4();
    QString title;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t codePoint = characters[i];
        const QString character = QString::fromUcs4(&codePoint, 1);
        title += i == 0 ? character : character.toLower();
    }
    return title;
}

QString Application::title() const {
    static const QString title = titleOfProgramFile(QString::fromStdString(system::programFile().string()));
    return title;
}

AnsiString Application::withFullStop(const AnsiString& message) {
    // Compared as unsigned bytes: Cyrillic letters of Windows-1251 lie above 0x7F and would be
    // negative in a signed char. "Not found" gains a stop, while "Failed!" does not, as "!" is
    // 0x21 and "." is 0x2E.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + '.';
    return message;
}

void Application::handleException(const std::exception& error) {
    present({BoxKind::Error, title(), qStringFromAnsi(withFullStop(error.what()))});
}

void Application::messageBox(const AnsiString& text) {
    present({BoxKind::Message, title(), qStringFromAnsi(text)});
}

void Application::present(const ShownBox& box) {
    // Lives until the box returns or throws, and its destructor then puts the pointer back.
    DefaultPointerWhileOpen pointer(overridden_);
    (presenter_ ? *presenter_ : realBoxes_).present(box);
}

void Application::setCursor(int id) {
    cursorHistory_.push_back(id);
    if (id == cursor_) return;
    cursor_ = id;
    showOverrideCursor();
}

// At most one cursor of ours on Qt's override stack, so that putting crDefault back clears it.
void Application::showOverrideCursor() {
    // From crDefault, setting crHourGlass pushes an entry, crSQLWait replaces it and crDefault
    // pops it.
    if (cursor_ == crDefault) {
        if (overridden_) QGuiApplication::restoreOverrideCursor();
        overridden_ = false;
    } else if (overridden_) {
        QGuiApplication::changeOverrideCursor(qCursorOf(cursor_));
    } else {
        QGuiApplication::setOverrideCursor(qCursorOf(cursor_));
        overridden_ = true;
    }
}

MessagePresenter* Application::setPresenter(MessagePresenter* presenter) {
    MessagePresenter* previous = presenter_;
    presenter_ = presenter;
    return previous;
}

int Application::run(const std::function<std::unique_ptr<QWidget>()>& createMainForm, int showCommand) {
    std::unique_ptr<QWidget> form;
    try {
        form = createMainForm();
    } catch (const std::exception& error) {
        present({BoxKind::ApplicationError, QStringLiteral("Application Error"),
                 applicationErrorText(exceptionClassName(typeid(error)), error.what())});
        return 1;
    } catch (...) {
        present({BoxKind::ApplicationError, QStringLiteral("Application Error"),
                 applicationErrorText(currentExceptionClassName(), {})});
        return 1;
    }
    // A factory that returns null without throwing ends the run with 1 and no box.
    if (!form) return 1;

    const bool quitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
    // Qt's own rule is off during the run, so the watcher alone decides which close ends the loop;
    // the earlier setting returns afterwards.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    MainFormCloseWatcher watcher(form.get());
    switch (showCommand) {
        case swShowMaximized:
            form->showMaximized();
            break;
        case swShowMinNoActive:
            form->showMinimized();
            break;
        default:
            form->show();
            break;
    }
    const int exitCode = QApplication::exec();
    // The form is freed while the QApplication still exists, as a widget requires.
    form.reset();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
    return exitCode;
}

Application& application() {
    static Application theApplication;
    return theApplication;
}

}  // namespace spravka::widgets
