// The running program's choosers: the command finder runs what Enter points at, and the file
// chooser names the type of the program's own files.
#include "platform/dialogo_fichero.h"
#include "shell/dialogos_qt.h"
#include "prueba_util.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>
#include <map>

using namespace qlm;

// Typed into the finder's search box and ended with Enter: one match runs at once, several run
// the first shown, none runs nothing.
TEST(Buscador_Ordenes, EnterRunsTheMatchShown) {
    Peticion_Ordenes p;
    p.titulo = QStringLiteral("Buscar orden");
    p.ids = {QStringLiteral("1201"), QStringLiteral("1202"), QStringLiteral("2211"), QStringLiteral("2212")};
    p.titulos = {QStringLiteral("Abrir"), QStringLiteral("Guardar"), QStringLiteral("Polilínea"),
                 QStringLiteral("Polilínea 3D")};
    p.buscar = true;
    const std::pair<const char*, const char*> casos[] = {
        {"guardar", "1202"}, {"polilinea 3d", "2212"}, {"polilínea", "2211"}, {"nada de esto", ""}};
    for (const auto& [busca, orden] : casos) {
        const prueba::Al_Abrirse escribe([t = QString::fromUtf8(busca)] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return false;
            auto* caja = d->findChild<QLineEdit*>();
            caja->setText(t);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(caja, &enter);
            // Nothing run (no match): the finder stays open until closed.
            if (d->isVisible()) d->reject();
            return true;
        });
        Dialogos_Qt q;
        EXPECT_EQ(q.Lista_Ordenes(p), QString::fromLatin1(orden)) << busca;
    }
}

TEST(Elige_Fichero, TypeOfTheProgramsOwnFiles) {
    const QString filtro = QStringLiteral("Quiloma (*.top)|*.top|Puntos|*.txt;*.pun|Todos (*.*)|*.*");
    const std::pair<const char*, const char*> casos[] = {
        {"ladera.top", "Quiloma"}, {"LADERA.Top", "Quiloma"}, {"campo.pun", "Puntos"}, {"campo.txt", "Puntos"},
        {"foto.jpg", ""}, {"top", ""}, {"ladera.top.bak", ""}};
    for (const auto& [nombre, tipo] : casos)
        EXPECT_EQ(Fichero_Tipo_De_Filtro(filtro, QString::fromLatin1(nombre)), QString::fromLatin1(tipo)) << nombre;

    // The chooser itself shows it in its type column, and names a folder in Spanish.
    QTemporaryDir dir;
    {
        QFile f(dir.filePath(QStringLiteral("ladera.top")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Quiloma 1.2.600\x01\x00\x00\x00", 19));
        f.flush();
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(9, 5)), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Campo")));
    Peticion_Fichero p;
    p.titulo = QStringLiteral("Abrir dibujo Quiloma:");
    p.filtro = QStringLiteral("Quiloma (*.top)|*.top");
    p.carpeta = dir.path();
    std::map<QString, QString> visto;
    QString fecha, tamano;
    int intentos = 0;
    const prueba::Al_Abrirse mira([&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return false;
        auto* m = d->findChild<QFileSystemModel*>();
        bool todos = true;
        for (const char* nombre : {"ladera.top", "Campo"}) {
            const QModelIndex i = m ? m->index(dir.filePath(QString::fromLatin1(nombre))) : QModelIndex();
            visto[QString::fromLatin1(nombre)] = i.isValid() ? m->type(i) : QString();
            todos = todos && !visto[QString::fromLatin1(nombre)].isEmpty();
        }
        // The list shows the file's date and size in Spanish, whatever the system's language.
        auto* lista = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        const QModelIndex i = m ? m->index(dir.filePath(QStringLiteral("ladera.top"))) : QModelIndex();
        if (lista && d->proxyModel() && i.isValid()) {
            const QModelIndex v = d->proxyModel()->mapFromSource(i);
            fecha = lista->model()->data(v.siblingAtColumn(3)).toString();
            tamano = lista->model()->data(v.siblingAtColumn(1)).toString();
        }
        // The model reads the folder on a thread of its own: wait for its answer a while.
        if (!todos && ++intentos < 400) return false;
        d->reject();
        return true;
    });
    Dialogos_Qt q;
    EXPECT_TRUE(q.Fichero(p).isEmpty());
    EXPECT_EQ(visto[QStringLiteral("ladera.top")], QStringLiteral("Quiloma"));
    EXPECT_EQ(visto[QStringLiteral("Campo")], QStringLiteral("Carpeta"));
    EXPECT_EQ(fecha, QStringLiteral("14/12/26 9:05"));
    EXPECT_EQ(tamano, QStringLiteral("19 bytes"));
}
