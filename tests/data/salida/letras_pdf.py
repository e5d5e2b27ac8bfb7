# The texts of a PDF as pdfminer reads them, with the size of their font on the page. A PDF
# writer may show a text one letter at a time: letters shown one after the other in one font and
# size, turned alike and each standing along the line of the one before, are one text here.
# One line per text, tab-separated: page (from 1), the font's size on the page (points, after the
# text and page matrices), the font's name, the text's first letter on the page (points from the
# top-left corner), its turn (degrees, anticlockwise), the end of its last letter along its base
# line (points from the top-left corner), the page's width and height (points) and the text.
import math
import sys

from pdfminer.pdfdevice import PDFTextDevice
from pdfminer.pdfinterp import PDFPageInterpreter, PDFResourceManager
from pdfminer.pdfpage import PDFPage
from pdfminer.utils import mult_matrix


class Textos(PDFTextDevice):
    def __init__(self, rsrcmgr):
        PDFTextDevice.__init__(self, rsrcmgr)
        self.pagina = 0
        self.alto = 0
        self.ancho = 0
        self.actual = None

    def termina(self):
        if self.actual and self.actual['texto'].strip():
            a = self.actual
            print('%d\t%.4f\t%s\t%.2f\t%.2f\t%.1f\t%.2f\t%.2f\t%.2f\t%.2f\t%s' %
                  (a['pagina'], a['size'], a['fuente'], a['x'], self.alto - a['y'], a['giro'], a['fx'], self.alto - a['fy'],
                   self.ancho, self.alto, a['texto']))
        self.actual = None

    def begin_page(self, page, ctm):
        self.termina()
        self.pagina += 1
        self.alto = page.mediabox[3] - page.mediabox[1]
        self.ancho = page.mediabox[2] - page.mediabox[0]

    def end_page(self, page):
        self.termina()

    def render_string(self, textstate, seq, ncs, graphicstate):
        font = textstate.font
        if font is None:
            return
        (a, b, c, d, e, f) = mult_matrix(textstate.matrix, self.ctm)
        escala = math.sqrt(abs(a * d - b * c))
        size = textstate.fontsize * escala
        letras = []
        ancho = 0
        for obj in seq:
            if isinstance(obj, bytes):
                for cid in font.decode(obj):
                    try:
                        letras.append(font.to_unichr(cid))
                    except Exception:
                        letras.append('?')
                    ancho += font.char_width(cid) * size
        s = ''.join(letras).replace('\t', ' ').replace('\n', ' ')
        if not s:
            return
        giro = math.degrees(math.atan2(b, a))
        ux, uy = (a / escala, b / escala) if escala else (1, 0)
        p = self.actual
        if p is not None:
            dx, dy = e - p['fx'], f - p['fy']
            a_lo_largo = dx * ux + dy * uy
            a_traves = -dx * uy + dy * ux
            if (p['fuente'] != font.fontname or abs(p['size'] - size) > 0.01 or abs(p['giro'] - giro) > 0.5 or
                    abs(a_traves) > 0.1 * size or a_lo_largo < -0.1 * size or a_lo_largo > 0.7 * size):
                self.termina()
            else:
                p['texto'] += ' ' * max(0, int(round(a_lo_largo / (0.5 * size)))) + s
                p['fx'], p['fy'] = e + ancho * ux, f + ancho * uy
                return
        self.actual = {'pagina': self.pagina, 'size': size, 'fuente': font.fontname, 'x': e, 'y': f, 'giro': giro,
                       'texto': s, 'fx': e + ancho * ux, 'fy': f + ancho * uy}


def main(ruta):
    rsrc = PDFResourceManager()
    dev = Textos(rsrc)
    interp = PDFPageInterpreter(rsrc, dev)
    with open(ruta, 'rb') as fp:
        for page in PDFPage.get_pages(fp):
            interp.process_page(page)
    dev.termina()


if __name__ == '__main__':
    main(sys.argv[1])
