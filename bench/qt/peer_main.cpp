/*
 * Shows one PeerWindow and runs Qt's event loop until it ends.
 */
#include "PeerWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    PeerWindow window;
    window.show();
    return QApplication::exec();
}
