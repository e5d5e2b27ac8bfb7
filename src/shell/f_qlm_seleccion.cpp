// The main window's side of picking and selection: the snap marker drawn over the picture, the
// properties panel, the point and polyline locators, the polyline table and the selection entries
// of the drawing's right-button menu.
#include "commands/captura_punto.h"
#include "commands/sel_copia.h"
#include "commands/sel_enfoca.h"
#include "commands/sel_estado.h"
#include "commands/seleccion_estado.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

namespace qlm {

namespace {

// A read-only table whose cells are read from the work when shown, so a survey of a million
// points opens at once.
class Modelo_Tabla : public QAbstractTableModel {
public:
    Modelo_Tabla(QStringList columnas, std::function<int()> filas, std::function<QString(int, int)> celda,
                 QObject* padre)
        : QAbstractTableModel(padre), columnas_(std::move(columnas)), filas_(std::move(filas)),
          celda_(std::move(celda)) {}
    int rowCount(const QModelIndex& p) const override { return p.isValid() ? 0 : std::max(filas_(), 0); }
    int columnCount(const QModelIndex& p) const override { return p.isValid() ? 0 : int(columnas_.size()); }
    QVariant data(const QModelIndex& i, int rol) const override {
        if (rol != Qt::DisplayRole || !i.isValid()) return {};
        return celda_(i.row(), i.column());
    }
    QVariant headerData(int s, Qt::Orientation o, int rol) const override {
        if (rol != Qt::DisplayRole) return {};
        if (o == Qt::Horizontal) return s < columnas_.size() ? columnas_[s] : QString();
        return s + 1;
    }

private:
    QStringList columnas_;
    std::function<int()> filas_;
    std::function<QString(int, int)> celda_;
};

QString num(double v) { return QString::number(v, 'f', 3); }

QString nombre_capa(int32_t c) {
    const Trabajo& w = W;
    return c >= 0 && c <= w.Capa_Datos.Limite_Superior() ? w.Capa_Datos[c].Nombre : QString();
}

// The columns of one point (index i).
QString celda_punto(int32_t i, int columna) {
    const Trabajo& w = W;
    if (i < 1 || i > w.NPuntos || i > w.PtoX.Limite_Superior()) return {};
    switch (columna) {
    case 0: return QString::number(i);
    case 1: return i <= w.PtoNum.Limite_Superior() ? w.PtoNum[i] : QString();
    case 2: return num(w.PtoX[i]);
    case 3: return i <= w.PtoY.Limite_Superior() ? num(w.PtoY[i]) : QString();
    case 4: return i <= w.PtoZ.Limite_Superior() ? num(w.PtoZ[i]) : QString();
    case 5: return i <= w.PtoCod.Limite_Superior() ? w.PtoCod[i] : QString();
    case 6: return i <= w.PtoCapa.Limite_Superior() ? nombre_capa(w.PtoCapa[i]) : QString();
    }
    return {};
}

const QStringList Columnas_Punto = {QStringLiteral("Nº"), QStringLiteral("Nombre"), QStringLiteral("X"),
                                    QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("Código"),
                                    QStringLiteral("Capa")};

// A locator window: a table, zoom buttons and a close button; the chosen row is reported.
QDialog* localizador(QWidget* padre, const QString& titulo, Modelo_Tabla* (*modelo)(QObject*, int32_t),
                     int32_t dato, std::function<void(int)> elige, std::function<void(bool, int)> zoom,
                     std::function<void()> cierra) {
    auto* d = new QDialog(padre);
    d->setObjectName(QStringLiteral("Localizador"));
    d->setWindowTitle(titulo);
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(d);
    auto* tabla = new QTableView(d);
    tabla->setObjectName(QStringLiteral("Tabla"));
    tabla->setModel(modelo(tabla, dato));
    tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->verticalHeader()->setDefaultSectionSize(18);
    lay->addWidget(tabla);
    auto* botones = new QHBoxLayout;
    auto* acercar = new QPushButton(QStringLiteral("Acercar"), d);
    auto* alejar = new QPushButton(QStringLiteral("Alejar"), d);
    auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), d);
    botones->addWidget(acercar), botones->addWidget(alejar), botones->addStretch(), botones->addWidget(cerrar);
    lay->addLayout(botones);
    const auto fila = [tabla] { return tabla->currentIndex().isValid() ? tabla->currentIndex().row() : -1; };
    QObject::connect(tabla->selectionModel(), &QItemSelectionModel::currentRowChanged, d,
                     [elige](const QModelIndex& i) { if (i.isValid()) elige(i.row()); });
    QObject::connect(acercar, &QPushButton::clicked, d, [zoom, fila] { if (fila() >= 0) zoom(true, fila()); });
    QObject::connect(alejar, &QPushButton::clicked, d, [zoom, fila] { if (fila() >= 0) zoom(false, fila()); });
    QObject::connect(cerrar, &QPushButton::clicked, d, &QDialog::close);
    QObject::connect(d, &QDialog::finished, d, [cierra](int) { cierra(); });
    d->resize(560, 420);
    return d;
}

Modelo_Tabla* modelo_puntos(QObject* padre, int32_t) {
    return new Modelo_Tabla(Columnas_Punto, [] { return int(W.NPuntos); },
                            [](int f, int c) { return celda_punto(f + 1, c); }, padre);
}

// The vertices of polyline `pol`, as points.
Modelo_Tabla* modelo_vertices(QObject* padre, int32_t pol) {
    const auto vertice = [pol](int f) -> int32_t {
        const Trabajo& w = W;
        if (pol < 1 || pol > w.NPol || pol > w.Poli_Datos.Limite_Superior()) return 0;
        const auto& p = w.Poli_Datos[pol];
        return f + 1 <= p.NVertices && f + 1 <= p.Vertices.Limite_Superior() ? p.Vertices[f + 1] : 0;
    };
    return new Modelo_Tabla(Columnas_Punto,
                            [pol] {
                                const Trabajo& w = W;
                                if (pol < 1 || pol > w.NPol || pol > w.Poli_Datos.Limite_Superior()) return 0;
                                return int(w.Poli_Datos[pol].NVertices);
                            },
                            [vertice](int f, int c) { return celda_punto(vertice(f), c); }, padre);
}

int32_t vertice_de(int32_t pol, int fila) {
    const Trabajo& w = W;
    if (pol < 1 || pol > w.NPol || pol > w.Poli_Datos.Limite_Superior()) return 0;
    const auto& p = w.Poli_Datos[pol];
    return fila + 1 <= p.NVertices && fila + 1 <= p.Vertices.Limite_Superior() ? p.Vertices[fila + 1] : 0;
}

// The snap marker: a square of the pick box around the point found, its border green, or red when
// a quick move is armed; filled until a point is taken.
void pinta_marcador(QPainter& p) {
    const auto& m = Captura.Marcador;
    if (!m.Visible) return;
    const double lado = 2 * Caja_Captura_Px;
    const QRectF r(m.X - lado / 2, m.Y - lado / 2, lado, lado);
    const QColor borde = Color_De_RGB(m.Color_Borde);
    if (m.Relleno) p.fillRect(r, QColor(borde.red(), borde.green(), borde.blue(), 90));
    p.setPen(QPen(borde, std::max(1, m.Ancho_Borde / 2)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

} // namespace

void F_qlm::Seleccion_Conecta() {
    // The marks of the pickers go over whatever the command engine paints.
    auto previo = draw->Al_Pintar_Encima;
    draw->Al_Pintar_Encima = [previo](QPainter& p) {
        if (previo) previo(p);
        pinta_marcador(p);
    };
}

void F_qlm::Marcas_Captura_Refresca() {
    if (draw) draw->update();
}

void F_qlm::Propiedades_Muestra() {
    const auto& s = Seleccion;
    Propiedades_Texto(QStringLiteral("Puntos: %1\nPolilíneas: %2\nTextos: %3\nTriángulos: %4")
                          .arg(s.NSelPto)
                          .arg(s.NSelPol)
                          .arg(s.NSelTex)
                          .arg(s.NSelTri));
}

void F_qlm::Propiedades_Limpia() { Propiedades_Texto(QStringLiteral("No hay selección")); }

void F_qlm::Propiedades_Texto(const QString& texto) {
    if (!FraEnti) return;
    auto* l = FraEnti->findChild<QLabel*>(QStringLiteral("Propiedades"));
    if (!l) {
        l = new QLabel(FraEnti);
        l->setObjectName(QStringLiteral("Propiedades"));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setGeometry(6, 22, std::max(FraEnti->width() - 12, 120), std::max(FraEnti->height() - 28, 80));
        l->show();
    }
    l->setText(texto);
}

void F_qlm::Localizador_Puntos_Abre() {
    if (EnfocaPto) EnfocaPto->close();
    EnfocaPto = localizador(
        this, QStringLiteral("Enfocar puntos"), modelo_puntos, 0, [](int f) { EnfocaPto_EnfocaPuntito(f + 1); },
        [](bool acercar, int f) { EnfocaPto_Zoom(acercar ? -1 : 0, f + 1); },
        [this] {
            EnfocaPto = nullptr;
            EnfocaPto_CancelarEnfoca();
        });
    EnfocaPto->show();
}

void F_qlm::Localizador_Polilineas_Abre(int32_t pol, int16_t) {
    if (EnfocaPol) EnfocaPol->close();
    EnfocaPol = localizador(
        this, QStringLiteral("Enfocar Polilinea: %1").arg(pol), modelo_vertices, pol,
        [pol](int f) {
            if (const int32_t v = vertice_de(pol, f)) {
                EnfocaPto_EnfocaPuntito(v);
                EnfocaPol_newPolCambiala(pol);
            }
        },
        [pol](bool acercar, int f) { EnfocaPol_Zoom(acercar ? -1 : 0, vertice_de(pol, f), pol); },
        [this] {
            EnfocaPol = nullptr;
            EnfocaPto_CancelarEnfoca();
        });
    EnfocaPol->show();
}

void F_qlm::Editor_Polilineas_Abre() {
    QDialog d(this);
    d.setObjectName(QStringLiteral("Editor_Polilineas"));
    d.setWindowTitle(QStringLiteral("Polilíneas"));
    auto* lay = new QVBoxLayout(&d);
    auto* tabla = new QTableView(&d);
    tabla->setModel(new Modelo_Tabla(
        {QStringLiteral("Nº"), QStringLiteral("Tipo"), QStringLiteral("Vértices"), QStringLiteral("Capa"),
         QStringLiteral("Color")},
        [] { return int(W.NPol); },
        [](int f, int c) -> QString {
            const Trabajo& w = W;
            const int32_t i = f + 1;
            if (i > w.Poli_Datos.Limite_Superior()) return {};
            const auto& p = w.Poli_Datos[i];
            switch (c) {
            case 0: return QString::number(i);
            case 1: return p.Vertices.Limite_Superior() >= 0 ? QString::number(p.Vertices[0]) : QString();
            case 2: return QString::number(p.NVertices);
            case 3: return nombre_capa(p.Capa);
            case 4: return p.Color > 0 ? QString::number(p.Color) : QStringLiteral("Capa");
            }
            return {};
        },
        tabla));
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lay->addWidget(tabla);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, &d);
    QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(botones);
    d.resize(480, 420);
    d.exec();
}

void F_qlm::Menu_Raton_Muestra(double x, double y) {
    const auto& s = Seleccion;
    const bool hay = s.NSelPto > 0 || s.NSelPol > 0 || s.NSelTex > 0 || s.NSelTri > 0;
    const bool pegable = Sel_en_Disco_Hay() || Copia.Sel_Copiada == -1;
    QMenu m(this);
    m.setObjectName(QStringLiteral("Rat1"));
    m.addAction(QStringLiteral("Copiar"), [] { mn_copia_sel_Click(); })->setEnabled(hay);
    m.addAction(QStringLiteral("Copiar y Pegar selección en un Dibujo nuevo"), [] { mn_copia_y_Pega_sel_Click(); })
        ->setEnabled(hay);
    m.addAction(QStringLiteral("Pegar con Cooodenadas Originales "), [] { mn_pegar_sel_Click(); })->setEnabled(pegable);
    m.exec(draw ? draw->mapToGlobal(QPoint(int(x), int(y))) : QCursor::pos());
}

} // namespace qlm
