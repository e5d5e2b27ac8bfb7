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
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <climits>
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

// A question with buttons of its own ("Sí", "No", "Guardar como" before writing over a file that
// changed on disk) shows on them the pictures a standard "Sí"/"No" question shows on its own, in a
// style that puts pictures on buttons; a caption that names no answer gets none.
TEST(Mensaje_Botones, ButtonsLookAsTheStandardOnes) {
    class Con_Iconos : public QProxyStyle {
    public:
        int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
            return h == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(h, o, w, r);
        }
    };
    const QString estilo = QApplication::style()->name();
    QApplication::setStyle(new Con_Iconos);
    auto imagen = [](const QAbstractButton* b) {
        // At one size whatever sizes the style keeps.
        return b && !b->icon().isNull() ? b->icon().pixmap(16, 16).toImage().scaled(16, 16) : QImage();
    };
    std::map<QString, QImage> propios;
    QImage si, no;
    {
        const prueba::Al_Abrirse mira([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return false;
            for (QAbstractButton* b : box->buttons()) propios[b->text()] = imagen(b);
            box->reject();
            return true;
        });
        Dialogos_Qt().Mensaje_Botones(QStringLiteral("¿Sobrescribirlo?"), msg::Exclamacion, QString(),
                                      {QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("Guardar como"),
                                       QStringLiteral("Otra cosa")});
    }
    {
        const prueba::Al_Abrirse mira([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return false;
            si = imagen(box->button(QMessageBox::Yes));
            no = imagen(box->button(QMessageBox::No));
            box->reject();
            return true;
        });
        Dialogos_Qt().Mensaje(QStringLiteral("¿Sobrescribirlo?"), msg::SiNo + msg::Exclamacion, QString());
    }
    QApplication::setStyle(estilo);
    ASSERT_FALSE(si.isNull());
    ASSERT_FALSE(no.isNull());
    // The same picture as the standard answer's (the style draws each a little differently, so
    // it is told by which of the two it is nearer to).
    auto distancia = [](const QImage& a, const QImage& b) {
        if (a.isNull() || a.size() != b.size()) return INT_MAX;
        int d = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                d += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) +
                     std::abs(p.alpha() - q.alpha());
            }
        return d;
    };
    EXPECT_LT(distancia(propios[QStringLiteral("Sí")], si), distancia(propios[QStringLiteral("Sí")], no));
    EXPECT_LT(distancia(propios[QStringLiteral("No")], no), distancia(propios[QStringLiteral("No")], si));
    EXPECT_FALSE(propios[QStringLiteral("Guardar como")].isNull());
    EXPECT_TRUE(propios[QStringLiteral("Otra cosa")].isNull());
}

// Enter presses the button the caller made the default (the first unless asked otherwise), and
// Esc always answers the second: a reflex Enter on "¿sobrescribirlo?" asked with msg::Boton2 keeps
// the file.
TEST(Mensaje_Botones, EnterPressesTheDefaultAskedAndEscTheSecond) {
    const QStringList botones = {QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("Guardar como")};
    struct Caso {
        int estilo, tecla, esperado;
    } casos[] = {
        {msg::Exclamacion, Qt::Key_Return, 0},
        {msg::Exclamacion + msg::Boton2, Qt::Key_Return, 1},
        {msg::Exclamacion + msg::Boton3, Qt::Key_Return, 2},
        {msg::Exclamacion + msg::Boton2, Qt::Key_Escape, 1},
        {msg::Exclamacion, Qt::Key_Escape, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estilo);
        SCOPED_TRACE(c.tecla);
        QString defecto;
        const prueba::Al_Abrirse pulsa([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return false;
            if (box->defaultButton()) defecto = box->defaultButton()->text();
            QWidget* foco = box->focusWidget() ? box->focusWidget() : box;
            QKeyEvent abajo(QEvent::KeyPress, c.tecla, Qt::NoModifier);
            QApplication::sendEvent(foco, &abajo);
            return true;
        });
        EXPECT_EQ(Dialogos_Qt().Mensaje_Botones(QStringLiteral("¿Sobrescribirlo?"), c.estilo, QString(), botones),
                  c.esperado);
        if (c.tecla == Qt::Key_Return) EXPECT_EQ(defecto, botones[c.esperado]);
    }
}
