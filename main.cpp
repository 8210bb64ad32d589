// Orbivast: the expansion of the universe along one line, for the classroom.
#include <QApplication>

#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TForm1 Form1;
    Form1.showMaximized();
    return application.exec();
}
