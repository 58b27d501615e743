import QtQuick
import QtQuick.Controls.Basic
import Quelvo.Core as Core

// Shows the navigator's active view: a StackView holding one item, swapped at every change with
// the navigator's transition. Each layout is made from the view's registered URL and bound to its
// controller; the item of a view that will not be shown again is destroyed once its transition
// has ended, and only then is the controller disposed.
Item {
    id: host

    required property Core.ViewNavigator navigator
    readonly property Item currentItem: stack.currentItem
    readonly property int transitionMs: 260

    property var _items: new Map()
    property var _retired: []

    function _itemFor(view) {
        const known = host._items.get(view)
        if (known)
            return known
        const component = Qt.createComponent(host.navigator.layoutUrl(view))
        if (component.status !== Component.Ready) {
            console.warn("No layout for " + view.className + ": " + component.errorString())
            return null
        }
        const item = component.createObject(stack, { view: view })
        if (!item)
            return null
        item.enabled = Qt.binding(() => view.inputEnabled)
        host._items.set(view, item)
        return item
    }

    function _operation(kind) {
        switch (kind) {
        case Core.ViewNavigator.PushTransition:
            return StackView.PushTransition
        case Core.ViewNavigator.PopTransition:
            return StackView.PopTransition
        case Core.ViewNavigator.ReplaceTransition:
            return StackView.ReplaceTransition
        default:
            return StackView.Immediate
        }
    }

    function show(view, kind) {
        const item = view ? host._itemFor(view) : null
        if (!item)
            stack.clear(StackView.Immediate)
        else if (stack.depth === 0)
            stack.push(item, {}, StackView.Immediate)
        else if (stack.currentItem !== item)
            stack.replace(item, {}, host._operation(kind))
        if (!stack.busy)
            host._cleanUp()
    }

    function _cleanUp() {
        const waiting = []
        for (const view of host._retired) {
            const item = host._items.get(view)
            if (item && item === stack.currentItem) {
                waiting.push(view)
                continue
            }
            if (item) {
                host._items.delete(view)
                item.visible = false
                item.destroy()
            }
            host.navigator.disposeView(view)
        }
        host._retired = waiting
    }

    Binding { target: host.navigator; property: "width"; value: host.width }
    Binding { target: host.navigator; property: "height"; value: host.height }

    Connections {
        target: host.navigator
        function onNavigated(view, transition) { host.show(view, transition) }
        function onViewRetired(view) { host._retired.push(view) }
    }

    Component.onCompleted: {
        host.navigator.hostAttached = true
        if (host.navigator.activeView)
            host.show(host.navigator.activeView, Core.ViewNavigator.Immediate)
    }

    StackView {
        id: stack
        anchors.fill: parent
        clip: true
        onBusyChanged: if (!busy) host._cleanUp()

        pushEnter: Transition {
            ParallelAnimation {
                NumberAnimation { property: "x"; from: stack.width * 0.3; to: 0; duration: host.transitionMs; easing.type: Easing.OutCubic }
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: host.transitionMs; easing.type: Easing.OutCubic }
            }
        }
        pushExit: Transition {
            ParallelAnimation {
                NumberAnimation { property: "x"; from: 0; to: -stack.width * 0.12; duration: host.transitionMs; easing.type: Easing.OutCubic }
                NumberAnimation { property: "opacity"; from: 1; to: 0; duration: host.transitionMs; easing.type: Easing.OutCubic }
            }
        }
        popEnter: Transition {
            ParallelAnimation {
                NumberAnimation { property: "x"; from: -stack.width * 0.12; to: 0; duration: host.transitionMs; easing.type: Easing.OutCubic }
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: host.transitionMs; easing.type: Easing.OutCubic }
            }
        }
        popExit: Transition {
            ParallelAnimation {
                NumberAnimation { property: "x"; from: 0; to: stack.width * 0.3; duration: host.transitionMs; easing.type: Easing.OutCubic }
                NumberAnimation { property: "opacity"; from: 1; to: 0; duration: host.transitionMs; easing.type: Easing.OutCubic }
            }
        }
        replaceEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: host.transitionMs; easing.type: Easing.OutCubic }
        }
        replaceExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: host.transitionMs; easing.type: Easing.OutCubic }
        }
    }
}
