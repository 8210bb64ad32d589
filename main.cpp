// Orbivast: the expansion of the universe along one line, for the classroom.
#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

#include "commands/lesson_options.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    // Before the QApplication, so that the help needs no display.
    if (orbivast::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)).helpRequested) {
        std::cout << orbivast::LessonOptionsHelp();
        return 0;
    }
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orbivast.Orbivast"));
    // Qt has taken its own options out of the arguments by now.
    const QStringList arguments = QApplication::arguments().mid(1);
    std::vector<std::string> options;
    for (const QString& argument : arguments) options.push_back(argument.toStdString());
    const orbivast::LessonOptions lesson = orbivast::ParseCommandLine(options);
    for (const std::string& message : lesson.messages) std::cerr << message << '\n';

    TForm1 Form1;
    Form1.SetLesson(lesson);
    Form1.showMaximized();
    return application.exec();
}
