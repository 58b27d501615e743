import QtQuick
import Quelvo.Ui
import QtQuick.Shapes

// Two interlocking gears turning while shown. Drawn in a 144 x 126 box and scaled to fit the item.
Item {
    id: root

    implicitWidth: 144
    implicitHeight: 126

    // One turn of the large gear per cycle; the small one turns 12/8 as fast, the other way.
    property real phase
    // Whether the gears turn while shown; they stand still otherwise.
    property bool turning: true
    readonly property alias spinning: spin.running

    NumberAnimation on phase {
        id: spin
        from: 0
        to: 1
        duration: 3000
        loops: Animation.Infinite
        running: root.visible && root.turning
    }

    // The outline of a gear centred in a square of side 2 * (pitch + 0.8 * module), with a hub hole
    // and, when holes > 0, a ring of lightening holes.
    function gearPath(teeth, pitch, module, holes) {
        const outer = pitch + 0.8 * module
        const root_ = pitch - module
        const c = outer
        const step = 2 * Math.PI / teeth
        function pt(r, a) {
            return (c + r * Math.cos(a)).toFixed(3) + " " + (c + r * Math.sin(a)).toFixed(3)
        }
        let d = ""
        for (let i = 0; i < teeth; ++i) {
            const a = i * step
            d += (i === 0 ? "M " : " L ") + pt(root_, a - 0.29 * step)
            d += " L " + pt(outer, a - 0.19 * step)
            d += " A " + outer + " " + outer + " 0 0 1 " + pt(outer, a + 0.19 * step)
            d += " L " + pt(root_, a + 0.29 * step)
            d += " A " + root_ + " " + root_ + " 0 0 1 " + pt(root_, a + 0.71 * step)
        }
        d += " Z"
        function circle(cx, cy, r) {
            return " M " + (cx + r).toFixed(3) + " " + cy.toFixed(3)
                    + " A " + r + " " + r + " 0 1 1 " + (cx - r).toFixed(3) + " " + cy.toFixed(3)
                    + " A " + r + " " + r + " 0 1 1 " + (cx + r).toFixed(3) + " " + cy.toFixed(3) + " Z"
        }
        d += circle(c, c, 0.24 * pitch)
        for (let h = 0; h < holes; ++h) {
            const a = h * 2 * Math.PI / holes + Math.PI / holes
            d += circle(c + 0.6 * pitch * Math.cos(a), c + 0.6 * pitch * Math.sin(a), 0.15 * pitch)
        }
        return d
    }

    Item {
        id: drawing
        width: 144
        height: 126
        anchors.centerIn: parent
        scale: Math.min(root.width / width, root.height / height)

        Shape {
            id: large
            // 12 teeth, pitch radius 42, module 7; centre (50, 50).
            x: 50 - width / 2
            y: 50 - height / 2
            width: 2 * (42 + 0.8 * 7)
            height: width
            antialiasing: true
            rotation: 35 + 360 * root.phase
            ShapePath {
                fillColor: Theme.gearsDark
                strokeColor: Theme.transparent
                fillRule: ShapePath.OddEvenFill
                PathSvg { path: root.gearPath(12, 42, 7, 5) }
            }
        }

        Shape {
            id: small
            // 8 teeth, pitch radius 28; its centre is 70 from the large one's, 35 degrees down,
            // turned so that a gap faces the large gear's tooth.
            x: 50 + 70 * Math.cos(35 * Math.PI / 180) - width / 2
            y: 50 + 70 * Math.sin(35 * Math.PI / 180) - height / 2
            width: 2 * (28 + 0.8 * 7)
            height: width
            antialiasing: true
            rotation: 215 - 22.5 - 540 * root.phase
            ShapePath {
                fillColor: Theme.gearsAccent
                strokeColor: Theme.transparent
                fillRule: ShapePath.OddEvenFill
                PathSvg { path: root.gearPath(8, 28, 7, 0) }
            }
        }
    }
}
