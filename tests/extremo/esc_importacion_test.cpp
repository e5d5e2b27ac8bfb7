// Esc during a long import, as a user presses it: the key comes to the focused widget of the real
// window through the event loop while the import runs, never by calling the handler.
#include "commands/despachador.h"
#include "core/codigos_orden.h"
#include "core/estado.h"
#include "platform/dialogos.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "work/constructores.h"
#include "work/empaquetado.h"

#include "prueba_util.h"
#include "shell/ventana_abierta.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

class Esc_Importacion : public Ventana_Abierta {
protected:
    // Presses Esc as the windowing system delivers it: a press and a release posted to the widget
    // that has the keyboard focus (the window when none has it), handled by the event loop at the
    // import's next yield.
    void pulsa_esc() {
        QWidget* w = QApplication::focusWidget();
        if (!w) w = &f;
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    }

    // A list of 300,000 points with names and codes, long enough to be read and put into the
    // work over many yields.
    static QString lista(const QTemporaryDir& dir) {
        const QString ruta = dir.filePath(QStringLiteral("campo.txt"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray b;
        for (int i = 1; i <= 300000; ++i) {
            b += QByteArray::number(i) + ' ' + QByteArray::number(500000 + i % 1000) + '.' + QByteArray::number(i % 97) +
                 ' ' + QByteArray::number(4400000 + i / 1000) + ".25 " + QByteArray::number(600 + i % 50) + ".5 TN\n";
            if (b.size() > (1 << 20)) f.write(b), b.clear();
        }
        f.write(b);
        return ruta;
    }
};

} // namespace

// Esc at the start of the read, half-way through it, as the points begin to go into the work and
// at the last point brings the question; "Sí" leaves the work as it was (no drawing added, the
// drawing's points untouched) and the window free; "No" lets the import end.
TEST_F(Esc_Importacion, EscPreguntaEnCualquierMomentoYSiDejaLaObraComoEstaba) {
    QTemporaryDir dir;
    const QString ruta = lista(dir);
    Dialogos_Guion_Instala();
    Punto_crea(QStringLiteral("B1"), 10, 20, 30, QStringLiteral("BASE"), 0);
    const struct {
        const char* momento;
        int barra;  // the bar's value at which Esc is pressed (90 and above: the points go in)
        int respuesta;
    } casos[] = {
        {"as the read starts", 1, msg::RespSi},
        {"half-way through the read", 45, msg::RespSi},
        {"as the points begin to go in", 90, msg::RespSi},
        {"at the last point", 100, msg::RespSi},
        {"half-way, and the import goes on", 45, msg::RespNo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.momento);
        Quiloma_Haz();
        const Documento antes = Doc;
        bool pulsada = false;
        const QMetaObject::Connection barra =
            QObject::connect(f.ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
                if (!pulsada && v >= c.barra && f.LabXYZ[0]->text() == QStringLiteral("Leyendo puntos ASCII")) {
                    pulsada = true;
                    pulsa_esc();
                }
            });
        prueba::Guion().mostrados.clear();
        prueba::Guion().ficheros.push_back(ruta);
        prueba::Guion().propiedades.push_back({false, {{4, QStringLiteral("0")}}});  // into a drawing of their own
        prueba::Guion().respuestas.push_back(c.respuesta);
        Ejecuta_Orden(QString(Cod::Importar_puntos_ASCII));
        QObject::disconnect(barra);
        ASSERT_TRUE(pulsada);
        const QStringList textos = prueba::Guion().Textos();
        ASSERT_EQ(textos.size(), 1) << textos.join(u'|').toStdString();
        EXPECT_TRUE(textos[0].startsWith(QStringLiteral("¿Quieres abortar el proceso en curso "))) << textos[0].toStdString();
        EXPECT_EQ(prueba::Guion().mostrados.back().titulo, QStringLiteral("Leer puntos ASCII:"));
        EXPECT_FALSE(f.ProgressBar1->isVisible());
        EXPECT_TRUE(f.draw->isEnabled());
        if (c.respuesta == msg::RespNo) {
            EXPECT_EQ(Doc.NDibujos, antes.NDibujos + 1);
            EXPECT_EQ(W.NPuntos, 300000);
            EXPECT_EQ(W.PtoNum[300000], QStringLiteral("300000"));
            continue;
        }
        Quiloma_Haz();
        EXPECT_TRUE(Doc == antes);
        EXPECT_EQ(W.NPuntos, 1);
        EXPECT_EQ(W.PtoCod[1], QStringLiteral("BASE"));
        EXPECT_EQ(W.PtoNum.Limite_Superior(), antes.Dibujos[antes.Dibujo_Actual].Puntos.PtoNum.Limite_Superior());
    }
}
