// Owns the CLIPBOARD with the (format, file) pairs of its arguments, after the number of the
// descriptor on which it says "ready" once it owns it; runs until it is ended.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc < 2 || argc % 2 != 0) {
        return 2;
    }
    auto* data = new QMimeData;
    for (int i = 2; i + 1 < argc; i += 2) {
        QFile file(QString::fromLocal8Bit(argv[i + 1]));
        if (!file.open(QIODevice::ReadOnly)) {
            return 1;
        }
        data->setData(QString::fromLocal8Bit(argv[i]), file.readAll());
    }
    QGuiApplication::clipboard()->setMimeData(data);
    if (!QGuiApplication::clipboard()->ownsClipboard()) {
        return 1;
    }
    FILE* ready = fdopen(std::atoi(argv[1]), "w");
    if (ready == nullptr) {
        return 1;
    }
    std::fputs("ready\n", ready);
    std::fclose(ready);
    return application.exec();
}
