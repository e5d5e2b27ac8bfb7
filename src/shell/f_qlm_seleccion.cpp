// The main window's side of picking and selection: the snap marker drawn over the picture, the
// properties panel, the point and polyline locators, the polyline table and the selection entries
// of the drawing's right-button menu.
#include "model/captura_punto.h"
#include "commands/sel_copia.h"
#include "commands/sel_enfoca.h"
#include "view/sel_estado.h"
#include "view/interaccion.h"
#include "work/seleccion_estado.h"
#include "core/estado.h"
#include "platform/dialogos.h"
#include "platform/numero_tecleado.h"
#include "model/capas_agrupar.h"
#include "model/capas_ordenes.h"
#include "platform/picture.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "shell/menu_raton.h"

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
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace qlm {

namespace {

// A table whose cells are read from the work when shown, so a survey of a million points opens
// at once. With a writer, the cells of columns 1 and up can be edited: the writer gets the row,
// the column and the typed text, and says whether it took it.
class Modelo_Tabla : public QAbstractTableModel {
public:
    using Escritor = std::function<bool(int fila, int columna, const QString& texto)>;
    // The row count and the cells come from callbacks that are run whenever the view asks, so what
    // they capture must outlive the model. An empty `escribe` makes the whole table read-only.
    Modelo_Tabla(QStringList columnas, std::function<int()> filas, std::function<QString(int, int)> celda,
                 QObject* padre, Escritor escribe = {})
        : QAbstractTableModel(padre), columnas_(std::move(columnas)), filas_(std::move(filas)),
          celda_(std::move(celda)), escribe_(std::move(escribe)) {}
    // A table has no child rows, so a valid parent gives 0; a negative count from the callback
    // also becomes 0.
    int rowCount(const QModelIndex& p) const override { return p.isValid() ? 0 : std::max(filas_(), 0); }
    int columnCount(const QModelIndex& p) const override { return p.isValid() ? 0 : int(columnas_.size()); }
    QVariant data(const QModelIndex& i, int rol) const override {
        // The edit role gets the same text as the display role, so the editor opens with what the
        // cell shows.
        if ((rol != Qt::DisplayRole && rol != Qt::EditRole) || !i.isValid()) return {};
        return celda_(i.row(), i.column());
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        // Column 0 carries the point's index, which is its identity, so it is never editable.
        if (escribe_ && i.isValid() && i.column() >= 1) f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& i, const QVariant& valor, int rol) override {
        if (!escribe_ || rol != Qt::EditRole || !i.isValid() || i.column() < 1) return false;
        // The writer changes the work first; on refusal no signal goes out and the view keeps
        // showing the stored value.
        if (!escribe_(i.row(), i.column(), valor.toString())) return false;
        // A point edited may be a vertex shown on other rows too.
        emit dataChanged(index(0, 0), index(std::max(rowCount({}) - 1, 0), columnCount({}) - 1));
        return true;
    }
    // The model announces no inserted or removed rows, so after the row count changes in the work
    // a full reset is what makes the view ask for it again. The reset also clears the current row.
    void Refresca() {
        beginResetModel();
        endResetModel();
    }
    QVariant headerData(int s, Qt::Orientation o, int rol) const override {
        if (rol != Qt::DisplayRole) return {};
        if (o == Qt::Horizontal) return s < columnas_.size() ? columnas_[s] : QString();
        // Row headers count from 1, as the points and vertices do: row 0 reads 1.
        return s + 1;
    }

private:
    QStringList columnas_;
    std::function<int()> filas_;
    std::function<QString(int, int)> celda_;
    Escritor escribe_;
};

QString num(double v) { return QString::number(v, 'f', 3); }

QString nombre_capa(int32_t c) {
    const Trabajo& w = W;
    // A layer index outside the table gives an empty name, so a point with a stale layer still
    // shows its other cells.
    return c >= 0 && c <= w.Capa_Datos.Limite_Superior() ? w.Capa_Datos[c].Nombre : QString();
}

// The columns of one point (index i).
QString celda_punto(int32_t i, int columna) {
    const Trabajo& w = W;
    // Points count from 1. Index 0 is what the vertex lookups return for no vertex, and here it
    // turns into a blank cell.
    if (i < 1 || i > w.NPuntos || i > w.PtoX.Limite_Superior()) return {};
    switch (columna) {
    case 0: return QString::number(i);
    // From here on each column checks the bound of its own array, so a shorter array blanks only
    // its own column.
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

// Point i with the cell of column `columna` replaced by the typed text; none, after a message,
// when a coordinate is not a number or the layer named does not exist.
std::optional<Enfoca_Punto> punto_editado(int32_t i, int columna, const QString& texto) {
    const Trabajo& w = W;
    // An edit carries the whole point, so all six arrays must reach index i; the shortest one sets
    // the limit, while showing a cell needs only its own array.
    const int32_t tope = std::min({w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior(), w.PtoZ.Limite_Superior(),
                                   w.PtoNum.Limite_Superior(), w.PtoCod.Limite_Superior(), w.PtoCapa.Limite_Superior()});
    if (i < 1 || i > w.NPuntos || i > tope) return std::nullopt;
    // The work is not touched here: the change is made on this copy, and the caller hands it on to
    // be written.
    Enfoca_Punto p{w.PtoNum[i], w.PtoCod[i], w.PtoX[i], w.PtoY[i], w.PtoZ[i], w.PtoCapa[i]};
    const QString t = texto.trimmed();
    // Shows the message and returns the empty result, so that a failing case can warn and leave in
    // one statement.
    const auto avisa = [](const QString& m) {
        MsgBox(m + QStringLiteral(".\nNo se ha cambiado nada."), msg::Exclamacion, QStringLiteral("Enfocar puntos:"));
        return std::nullopt;
    };
    switch (columna) {
    case 1: p.numero = t; break;
    case 2:
    case 3:
    case 4: {
        const auto v = Numero_Tecleado(t);
        if (!v) return avisa(QStringLiteral("\"%1\" no es una coordenada válida").arg(t));
        (columna == 2 ? p.x : columna == 3 ? p.y : p.z) = *v;
        break;
    }
    // The code is kept exactly as typed, spaces included, unlike the name, the coordinates and the
    // layer, which use the trimmed text.
    case 5: p.codigo = texto; break;
    case 6: {
        int32_t k = 0;
        // Layers count from 1, so k = 0 means not found. The loop stops at the first layer whose
        // name matches exactly, upper and lower case being distinct.
        for (int32_t c = 1; c <= w.NCapas && c <= w.Capa_Datos.Limite_Superior() && k == 0; ++c)
            if (w.Capa_Datos[c].Nombre == t) k = c;
        if (k == 0) return avisa(QStringLiteral("No existe la capa \"%1\"").arg(t));
        p.capa = k;
        break;
    }
    default: return std::nullopt;
    }
    return p;
}

// A locator window: a table, zoom buttons and a close button; the chosen row is reported.
// `extra`, when given, adds its buttons beside the zoom buttons.
QDialog* localizador(QWidget* padre, const QString& titulo, std::function<Modelo_Tabla*(QObject*)> modelo,
                     std::function<void(int)> elige, std::function<void(bool, int)> zoom,
                     std::function<void()> cierra,
                     std::function<void(QDialog*, QHBoxLayout*, QTableView*)> extra = {}) {
    auto* d = new QDialog(padre);
    d->setObjectName(QStringLiteral("Localizador"));
    d->setWindowTitle(titulo);
    // The dialog deletes itself on closing, so whoever keeps the returned pointer must clear it in
    // `cierra`.
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(d);
    auto* tabla = new QTableView(d);
    tabla->setObjectName(QStringLiteral("Tabla"));
    // The table is passed as the model's parent, so both are destroyed together.
    tabla->setModel(modelo(tabla));
    tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers only say how an edit starts; whether a cell accepts one is decided by the
    // model's flags.
    tabla->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tabla->verticalHeader()->setDefaultSectionSize(18);
    lay->addWidget(tabla);
    auto* botones = new QHBoxLayout;
    auto* acercar = new QPushButton(QStringLiteral("Acercar"), d);
    auto* alejar = new QPushButton(QStringLiteral("Alejar"), d);
    auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), d);
    botones->addWidget(acercar), botones->addWidget(alejar);
    if (extra) extra(d, botones, tabla);
    botones->addStretch(), botones->addWidget(cerrar);
    lay->addLayout(botones);
    // Gives -1 when no row is current, for instance after a model reset; the zoom buttons then do
    // nothing.
    const auto fila = [tabla] { return tabla->currentIndex().isValid() ? tabla->currentIndex().row() : -1; };
    // This must come after setModel, which gives the view a new selection model; a connection made
    // earlier would stay on the old one.
    QObject::connect(tabla->selectionModel(), &QItemSelectionModel::currentRowChanged, d,
                     [elige](const QModelIndex& i) { if (i.isValid()) elige(i.row()); });
    QObject::connect(acercar, &QPushButton::clicked, d, [zoom, fila] { if (fila() >= 0) zoom(true, fila()); });
    QObject::connect(alejar, &QPushButton::clicked, d, [zoom, fila] { if (fila() >= 0) zoom(false, fila()); });
    QObject::connect(cerrar, &QPushButton::clicked, d, &QDialog::close);
    // The close button, the window's own close control and the Escape key all end in `finished`,
    // so `cierra` runs whichever way the user leaves.
    QObject::connect(d, &QDialog::finished, d, [cierra](int) { cierra(); });
    d->resize(560, 420);
    return d;
}

// The points; an edited cell is written back through the locator's confirmation.
Modelo_Tabla* modelo_puntos(QObject* padre) {
    // Table rows count from 0 and points from 1, hence the f + 1 in every callback: row 0 is point
    // 1.
    return new Modelo_Tabla(Columnas_Punto, [] { return int(W.NPuntos); },
                            [](int f, int c) { return celda_punto(f + 1, c); }, padre,
                            [](int f, int c, const QString& texto) {
                                const auto p = punto_editado(f + 1, c, texto);
                                // The edit counts as taken only if the text was valid and the
                                // locator accepted the point; otherwise setData reports a refusal.
                                return p && EnfocaPto_EnfocaPunto(f + 1, *p);
                            });
}

// Declared ahead because the writer in modelo_vertices uses it before its definition.
int32_t vertice_de(int32_t pol, int fila);

// The vertices of polyline `pol`, as points; in modify mode their points can be edited.
Modelo_Tabla* modelo_vertices(QObject* padre, int32_t pol, bool modifica) {
    // Turns a table row into a point index, or 0 if the polyline or the vertex is no longer there;
    // celda_punto shows 0 as blank.
    const auto vertice = [pol](int f) -> int32_t {
        const Trabajo& w = W;
        if (pol < 1 || pol > w.NPol || pol > w.Poli_Datos.Limite_Superior()) return 0;
        const auto& p = w.Poli_Datos[pol];
        return f + 1 <= p.NVertices && f + 1 <= p.Vertices.Limite_Superior() ? p.Vertices[f + 1] : 0;
    };
    return new Modelo_Tabla(Columnas_Punto,
                            [pol] {
                                // The polyline is looked up again on each call and not held by
                                // reference, since the work can change while the window is open.
                                const Trabajo& w = W;
                                if (pol < 1 || pol > w.NPol || pol > w.Poli_Datos.Limite_Superior()) return 0;
                                return int(w.Poli_Datos[pol].NVertices);
                            },
                            [vertice](int f, int c) { return celda_punto(vertice(f), c); }, padre,
                            modifica ? Modelo_Tabla::Escritor([pol](int f, int c, const QString& texto) {
                                // What is edited is the point behind the vertex, not the
                                // polyline's list. A row without a vertex gives 0, which
                                // punto_editado rejects.
                                const int32_t v = vertice_de(pol, f);
                                const auto p = punto_editado(v, c, texto);
                                return p && EnfocaPol_Punto_Edita(pol, v, *p);
                            })
                                     : Modelo_Tabla::Escritor());
}

// Vertices count from 1: with vertices 7, 8 and 9, row 1 gives point 8 and row 3 gives 0.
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
    // The square is centred on the point: with a pick box of 5 pixels the side is 10, and a marker
    // at (100, 50) covers 95 to 105 across and 45 to 55 down.
    const QRectF r(m.X - lado / 2, m.Y - lado / 2, lado, lado);
    const QColor borde = Color_De_RGB(m.Color_Borde);
    // An alpha of 90 out of 255 lets the drawing show through the fill.
    if (m.Relleno) p.fillRect(r, QColor(borde.red(), borde.green(), borde.blue(), 90));
    // Half the border width in whole pixels, but at least 1: a width of 5 gives 2, and a width of
    // 1 would give 0 without the floor.
    p.setPen(QPen(borde, std::max(1, m.Ancho_Borde / 2)));
    // The painter may arrive with a brush set by the previous painting; without this, drawRect
    // would fill the square even when no fill is wanted.
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

} // namespace

void F_qlm::Seleccion_Conecta() {
    // The marks of the pickers go over whatever the command engine paints.
    auto previo = draw->Al_Pintar_Encima;
    // The earlier callback is kept by copy and run first, so the marker ends on top. Call this
    // once, after that callback is installed: a second call would wrap this one and paint the
    // marker twice, and a later plain assignment would drop it.
    draw->Al_Pintar_Encima = [previo](QPainter& p) {
        if (previo) previo(p);
        pinta_marcador(p);
    };
    uP1_Conecta();
}

void F_qlm::Marcas_Captura_Refresca() {
    if (draw) draw->Marcas_Actualiza();
}

void F_qlm::Localizador_Puntos_Abre() {
    // Closing runs the old window's closing callback at once, which clears EnfocaPto and cancels
    // the focus before the new window is stored. Stored first, the new pointer would be wiped.
    if (EnfocaPto) EnfocaPto->close();
    EnfocaPto = localizador(
        this, QStringLiteral("Enfocar puntos"), modelo_puntos, [](int f) { EnfocaPto_EnfocaPuntito(f + 1); },
        [](bool acercar, int f) { EnfocaPto_Zoom(acercar ? -1 : 0, f + 1); },
        [this] {
            EnfocaPto = nullptr;
            EnfocaPto_CancelarEnfoca();
        });
    EnfocaPto->show();
}

void F_qlm::Localizador_Polilineas_Abre(int32_t pol, int16_t modo) {
    // As with the points, the old window must finish its closing callback before EnfocaPol gets
    // the new one.
    if (EnfocaPol) EnfocaPol->close();
    const bool modifica = modo == 1;
    // In modify mode a vertex can be taken out of the polyline (never below two).
    const auto quitar = [pol](QDialog* d, QHBoxLayout* botones, QTableView* tabla) {
        auto* b = new QPushButton(QStringLiteral("Quitar vértice"), d);
        b->setObjectName(QStringLiteral("Quitar_Vertice"));
        botones->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, d, [pol, tabla] {
            const int fila = tabla->currentIndex().isValid() ? tabla->currentIndex().row() : -1;
            const Trabajo& w = W;
            // Checked at each click, because the polyline may have gone since the window was
            // opened.
            if (fila < 0 || pol < 1 || pol > w.NPol || pol > w.Poli_Datos.Limite_Superior()) return;
            const auto& p = w.Poli_Datos[pol];
            // Slot 0 is a filler, so that the new list counts its vertices from 1 like the stored
            // one. Taking out row 1 of 7, 8, 9 gives 0, 7, 9.
            std::vector<int32_t> vertices{0};
            for (int32_t k = 1; k <= p.NVertices && k <= p.Vertices.Limite_Superior(); ++k)
                if (k != fila + 1) vertices.push_back(p.Vertices[k]);
            // The size includes the filler, so 3 means two vertices. From three vertices one can
            // go, leaving size 3; from two, size 2 is refused.
            if (vertices.size() < 3) {
                MsgBox(QStringLiteral("Una polilínea necesita al menos dos vértices"), msg::Exclamacion,
                       QStringLiteral("Enfocar Polilinea:"));
                return;
            }
            EnfocaPol_EnfocaPol(0, pol, vertices);
            // The cast holds because localizador puts the Modelo_Tabla on the table directly, with
            // no proxy between. The reset is needed as the polyline may now have one row fewer.
            static_cast<Modelo_Tabla*>(tabla->model())->Refresca();
        });
    };
    EnfocaPol = localizador(
        this, QStringLiteral("Enfocar Polilinea: %1").arg(pol),
        [pol, modifica](QObject* padre) { return modelo_vertices(padre, pol, modifica); },
        [pol](int f) {
            // A row whose vertex no longer exists gives 0 and is passed over.
            if (const int32_t v = vertice_de(pol, f)) {
                EnfocaPto_EnfocaPuntito(v);
                EnfocaPol_newPolCambiala(pol);
            }
        },
        [pol](bool acercar, int f) { EnfocaPol_Zoom(acercar ? -1 : 0, vertice_de(pol, f), pol); },
        [this] {
            EnfocaPol = nullptr;
            EnfocaPto_CancelarEnfoca();
        },
        modifica ? std::function<void(QDialog*, QHBoxLayout*, QTableView*)>(quitar) : nullptr);
    EnfocaPol->show();
}

void F_qlm::Menu_Raton_Muestra(double x, double y) {
    QMenu m(this);
    m.setObjectName(QStringLiteral("Rat1"));
    QString elegida;
    // A separator is only remembered here and added before the next visible entry, so none is left
    // at the end either: separator, A, separator, separator, B, separator shows as A, separator,
    // B.
    bool separador = false;
    for (const Entrada_Raton& e : Menu_Raton_Prepara()) {
        if (!e.visible) continue;
        if (e.nombre.startsWith(u'-')) {
            separador = true;
            continue;
        }
        // No separator at the top, none doubled.
        if (separador && !m.actions().isEmpty()) m.addSeparator();
        separador = false;
        // The action only notes the name. The reference to `elegida` stays valid because exec does
        // not return until the menu has closed.
        QAction* a = m.addAction(e.texto, [&elegida, n = e.nombre] { elegida = n; });
        a->setObjectName(e.nombre);
        a->setEnabled(e.activa);
        if (e.marcada) {
            a->setCheckable(true);
            a->setChecked(true);
        }
    }
    // The position is in the drawing's own pixels and is turned into screen coordinates; without a
    // drawing the menu opens at the mouse pointer.
    m.exec(draw ? draw->mapToGlobal(QPoint(int(x), int(y))) : QCursor::pos());
    // The chosen entry runs once the menu has closed.
    if (!elegida.isEmpty()) Menu_Raton_Elige(elegida);
}

} // namespace qlm
