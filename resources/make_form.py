#!/usr/bin/env python3
"""Writes unitkerd.ui, the composer window's form description.

The .ui file is what the build uses and what is kept in the repository; this
script is how it is made. Run it from anywhere after changing the tables
below:  python3 resources/make_form.py
"""

import os
import xml.etree.ElementTree as ET

NS = "lanye::platform::"
HERE = os.path.dirname(os.path.abspath(__file__))

# Classes of our platform layer, as promoted widgets: (class, Qt base, header).
CUSTOM = [
    ("TForm", "QWidget", "tform.h"),
    ("TRzPanel", "QWidget", "controls.h"),
    ("TRzButton", "QPushButton", "controls.h"),
    ("TEdit", "QLineEdit", "controls.h"),
    ("TRzEdit", "QLineEdit", "controls.h"),
    ("TMemo", "QPlainTextEdit", "controls.h"),
    ("TListBox", "QListWidget", "controls.h"),
    ("TImage", "QWidget", "controls.h"),
    ("TScrollBox", "QScrollArea", "controls.h"),
    ("TRzGroupBox", "QGroupBox", "controls.h"),
    ("TRzSplitter", "QSplitter", "controls.h"),
    ("TRzPageControl", "QTabWidget", "controls.h"),
    ("TRzTabSheet", "QWidget", "controls.h"),
    ("TRzRadioGroup", "QGroupBox", "radiogroup.h"),
    ("TWebBrowser", "QWidget", "webbrowser.h"),
]
OURS = {c for c, _, _ in CUSTOM}


class W:
    """One control: class, name, geometry, properties and children."""

    def __init__(self, cls, name, geom=None, kids=(), **props):
        self.cls, self.name, self.geom, self.kids, self.props = cls, name, geom, list(kids), props


# Property writers -----------------------------------------------------------

def text_el(parent, tag, value):
    el = ET.SubElement(parent, tag)
    el.text = value
    return el


def prop(widget_el, name, kind, value, stdset=True):
    p = ET.SubElement(widget_el, "property", name=name)
    if not stdset:
        p.set("stdset", "0")
    if kind == "string":
        s = text_el(p, "string", value)
        s.set("notr", "true")
    elif kind == "number":
        text_el(p, "number", str(value))
    elif kind == "bool":
        text_el(p, "bool", "true" if value else "false")
    elif kind == "enum":
        text_el(p, "enum", value)
    elif kind == "set":
        text_el(p, "set", value)
    elif kind == "stringlist":
        sl = ET.SubElement(p, "stringlist")
        sl.set("notr", "true")
        for v in value:
            text_el(sl, "string", v)
    elif kind == "rect":
        r = ET.SubElement(p, "rect")
        for tag, v in zip(("x", "y", "width", "height"), value):
            text_el(r, tag, str(v))
    elif kind == "size":
        r = ET.SubElement(p, "size")
        text_el(r, "width", str(value[0]))
        text_el(r, "height", str(value[1]))
    elif kind == "icon":
        i = ET.SubElement(p, "iconset")
        text_el(i, "normaloff", value)
    else:
        raise ValueError(kind)


# How each property of the tables is written: (kind, declared by the class?)
# Properties our classes declare are set through their setters (checked by
# the compiler); the form description's own ones are dynamic properties.
PROPS = {
    "Caption": ("string", True), "Color": ("string", True), "Items": ("stringlist", True),
    "Columns": ("number", True), "ItemIndex": ("number", True), "ItemTop": ("number", True),
    "ItemHeight": ("number", True), "Picture": ("string", True), "Position": ("number", True),
    "Borderless": ("bool", True), "Lines": ("stringlist", True),
    "BorderOuter": ("enum", True),
    "text": ("string", True), "plainText": ("string", True), "title": ("string", True),
    "visible": ("bool", True), "editable": ("bool", True), "widgetResizable": ("bool", True),
    "focusPolicy": ("enum", True), "frameShape": ("enum", True), "textFormat": ("enum", True),
    "currentIndex": ("number", True), "handleWidth": ("number", True),
    "minimumSize": ("size", True), "flat": ("bool", True),
    "alignment": ("set", True), "AutoSize": ("bool", False), "LineHeight": ("number", False),
    "Align": ("string", False), "FontHeight": ("number", False), "FontColor": ("string", False),
}


def emit(parent_el, w):
    cls = NS + w.cls if w.cls in OURS else w.cls
    el = ET.SubElement(parent_el, "widget", {"class": cls, "name": w.name})
    if w.geom is not None:
        prop(el, "geometry", "rect", w.geom)
    for key, value in w.props.items():
        if key == "tab":
            continue
        if key == "combo_items":
            for v in value:
                item = ET.SubElement(el, "item")
                p = ET.SubElement(item, "property", name="text")
                text_el(p, "string", v).set("notr", "true")
            continue
        kind, declared = PROPS[key]
        if kind == "enum" and key == "BorderOuter":
            value = NS + "TRzPanel::" + value
        prop(el, key, kind, value, stdset=declared)
    if "tab" in w.props:
        a = ET.SubElement(el, "attribute", name="title")
        text_el(a, "string", w.props["tab"]).set("notr", "true")
    for k in w.kids:
        emit(el, k)
    return el


# Helpers for the tables ----------------------------------------------------

def label(name, x, y, text, **kw):
    return W("QLabel", name, (x, y, kw.pop("w", 120), kw.pop("h", 16)), text=text,
             alignment="Qt::AlignLeft|Qt::AlignTop", AutoSize=True, **kw)


def panel(name, geom, kids=(), **kw):
    kw.setdefault("BorderOuter", "fsNone")
    return W("TRzPanel", name, geom, kids, **kw)


def image(name, geom, picture="", **kw):
    if picture:
        kw["Picture"] = picture
    return W("TImage", name, geom, **kw)


def scrollbox(name, geom, contents_size, kids=(), resizable=False, **kw):
    contents = W("QWidget", name + "Contents", (0, 0) + contents_size, kids)
    return W("TScrollBox", name, geom, [contents], widgetResizable=resizable, **kw)


def button(name, x, y, caption, w=50, h=25, raize=False):
    return W("TRzButton" if raize else "QPushButton", name, (x, y, w, h), text=caption)


def edit(name, geom, text, raize=False, **kw):
    return W("TRzEdit" if raize else "TEdit", name, geom, text=text, **kw)


def code_field(name, start):
    # Holds the module's last code; never seen.
    return edit(name, (4, 4, 40, 21), start, visible=False)


def style_group(name, geom, items, columns):
    return W("TRzRadioGroup", name, geom, Items=items, Columns=columns, ItemTop=15,
             ItemIndex=-1, FontColor="#000000")


COLUMN = 252  # width of the right column's inner scroll box

# Option panels ---------------------------------------------------------------

def option_panels():
    p = {}
    p[1] = panel("rzpnlcan1", (0, 0, COLUMN, 237), [
        label("lbl01", 24, 18, "关联促销"),
        W("TRzGroupBox", "rzgrpbx1", (21, 48, 206, 41), [
            label("lbl12", 16, 18, "图片宽度:", w=56),
            W("QComboBox", "cbb1", (72, 14, 45, 21), editable=True, combo_items=["180", "190"]),
            label("lbl7", 121, 18, "高度：", w=35),
            edit("edt6", (156, 14, 37, 21), "300"),
        ], Borderless=True, title=""),
        style_group("rzrdgrp01", (21, 96, 206, 73), ["默认样式", "图片样式", "图文混排", "不规则图"], 2),
        button("btn2", 71, 182, "添加", raize=True),
        button("btn3", 127, 182, "取消"),
        code_field("edt01", "edt01"),
    ])
    p[2] = panel("rzpnlcan2", (0, 237, COLUMN, 204), [
        W("QLabel", "lbl4", (32, 23, 53, 42), text="标签名：\n\n颜色值：",
          textFormat="Qt::PlainText", alignment="Qt::AlignLeft|Qt::AlignTop", AutoSize=True,
          LineHeight=13),
        edit("edtname02", (85, 20, 133, 21), "自定义标签", raize=True),
        edit("edt2", (85, 46, 36, 21), "#000", Color="clBlack", FontColor="clWhite"),
        style_group("rzrdgrp02", (29, 72, 189, 68), ["标准样式", "版块分割", "个性居中", "简约直线"], 2),
        button("btn1", 66, 153, "添加", w=59, raize=True),
        button("btn4", 130, 153, "取消"),
        code_field("edt02", "edt02"),
    ], Color="cl3DLight")
    simple = [
        # module, panel top in store, height, caption label, caption, group, items, add, cancel, colour
        (3, 0, 177, "lbl03", "产品信息", (23, 40, 206, 78), ["默认模式", "右图左文", "左图右文"],
         ("btn9", 73, 134), ("btn10", 129, 134), None),
        (4, 177, 144, "lbl04", "尺码表", (23, 40, 206, 43), ["默认样式"],
         ("btn11", 122, 94), ("btn12", 178, 94), "clBtnShadow"),
        (5, 0, 177, "lbl05", "图片列表", (23, 40, 206, 73), ["单行图文", "双列图文", "双列图片", "图文交错"],
         ("btn13", 71, 124), ("btn14", 127, 124), None),
        (6, 177, 144, "lbl06", "产品细节", (23, 40, 206, 43), ["默认样式"],
         ("btn15", 71, 94), ("btn16", 127, 94), None),
        (7, 2, 143, "lbl07", "搭配销售", (23, 40, 206, 43), ["搭配销售  "],
         ("btn17", 71, 94), ("btn18", 127, 94), None),
        (8, 145, 146, "lbl08", "售后说明", (23, 40, 206, 43), ["卖家说明  ", "自助问答"],
         ("btn19", 71, 94), ("btn20", 127, 94), "clAppWorkSpace"),
        (11, 177, 151, "lbl011", "分割线", (23, 40, 206, 43), ["10px", "20px", "30px"],
         ("btn25", 71, 94), ("btn26", 127, 94), None),
    ]
    for n, top, height, cap_name, cap, group, items, add, cancel, colour in simple:
        left = 2 if n in (7, 8, 11) else 0
        columns = 3 if n == 11 else 2
        kids = [
            label(cap_name, 24, 16, cap),
            style_group("rzrdgrp%02d" % n, group, items, columns),
            button(add[0], add[1], add[2], "添加", raize=True),
            button(cancel[0], cancel[1], cancel[2], "取消"),
            code_field("edt%02d" % n, "edtguanlian"),
        ]
        kw = {"Color": colour} if colour else {}
        p[n] = panel("rzpnlcan%d" % n, (left, top, COLUMN, height), kids, **kw)
    p[9] = panel("rzpnlcan9", (2, 2, COLUMN, 175), [
        label("lbl09", 24, 16, "优惠券"),
        label("lbl8", 144, 44, "颜色：", w=35),
        edit("edtyouhuiquancolor", (179, 40, 49, 21), "#F30", Color="clWindowText",
             FontColor="clWindowText"),
        style_group("rzrdgrp09", (23, 64, 206, 43), ["默认样式    ", "样式二"], 2),
        button("btn21", 71, 126, "添加", raize=True),
        button("btn22", 127, 126, "取消"),
        code_field("edt09", "edtguanlian"),
    ])
    p[10] = panel("rzpnlcan10", (0, 0, COLUMN, 249), [
        label("lbl10", 16, 16, "自定义名：", w=65),
        edit("edt10", (81, 14, 117, 21), "自定义名"),
        W("TMemo", "mmo10", (16, 40, 217, 145)),
        button("btn23", 125, 198, "添加", raize=True),
        button("btn24", 181, 198, "取消"),
    ], visible=False)
    return p


TEMPLATE_LABELS = ["lbl003", "lblcanshu2", "lblcanshu3", "lblmorenchima", "lbltuwen2", "lbltuwen3",
                   "lblxijie01", "lbldapei", "lblbidu", "lblwenda", "lblmorenyouhuiquan",
                   "lblyouhuiquan2"]

TILES = [
    (1, "关联销售", 24, 193), (2, "分隔条", 112, 193), (3, "产品信息", 24, 252), (4, "尺码表", 112, 252),
    (5, "图片列表", 24, 310), (6, "产品细节", 112, 310), (7, "搭配销售", 24, 369), (8, "交流版块", 112, 369),
    (9, "优惠券", 24, 428), (10, "自定义", 112, 428), (11, "分割线", 24, 518),
]


def form():
    p = option_panels()
    tiles = [panel("rzpnllei%d" % n, (x, y, 80, 50), Caption=cap, Color="clWhite",
                   BorderOuter="fsFlatRounded") for n, cap, x, y in TILES]
    left = W("QWidget", "UpperLeft", (0, 0, 219, 714), [
        panel("rzpnl2", (0, 0, 219, 714), [
            panel("rzpnl6", (0, 0, 219, 10), Align="alTop"),
            panel("rzpnl7", (0, 10, 10, 694), Align="alLeft"),
            panel("rzpnl8", (209, 10, 10, 694), Align="alRight"),
            panel("rzpnl9", (0, 704, 219, 10), Align="alBottom"),
            image("img1", (10, 10, 199, 694), ":/pictures/leftcolumn.jpg", Align="alClient"),
            label("lblleixing", 24, 132, "750", w=30, visible=False),
            label("lbl5", 78, 24, "参数设置", w=80, h=22, FontHeight=16, FontColor="clWhite"),
            W("TRzRadioGroup", "rzrdgrpleixing", (24, 72, 169, 55), Caption="店铺类型",
              Items=["集市店     ", "天猫店"], Columns=2, ItemTop=9, ItemIndex=-1),
            label("lbl13", 66, 152, "— 功能列表 —", w=100, h=20, FontHeight=14),
        ] + tiles, Align="alClient"),
    ])
    store = W("TRzPageControl", "rzpgcntrladmin", (0, 0, 850, 714), [
        W("TRzTabSheet", "TabSheet1", None, [
            scrollbox("scrlbx3", (0, 0, 272, 660), (COLUMN, 441), [p[1], p[2]]),
            scrollbox("scrlbx4", (280, 0, 272, 660), (COLUMN, 321), [p[3], p[4]]),
            scrollbox("scrlbx5", (560, 0, 272, 660), (COLUMN, 321), [p[5], p[6]]),
        ], tab="one"),
        W("TRzTabSheet", "TabSheet2", None, [
            panel("rzpnl1", (0, 0, 256, 300), [p[7], p[8]], BorderOuter="fsGroove"),
            panel("rzpnl4", (280, 0, 256, 330), [p[9], p[11]], BorderOuter="fsGroove"),
        ], tab="two"),
        W("TRzTabSheet", "TabSheet3", None, [
            panel("rzpnl12", (0, 0, 185, 200)),
            panel("rzpnl13", (200, 0, 185, 200)),
        ], tab="three"),
        W("TRzTabSheet", "TabSheet4", None, [
            label(name, 8, 8 + 20 * i, "", w=200, visible=False, textFormat="Qt::PlainText")
            for i, name in enumerate(TEMPLATE_LABELS)
        ], tab="03参数"),
    ], Align="alClient", currentIndex=1)
    project = panel("rzpnl5", (0, 10, COLUMN, 684), [
        image("img2", (0, 0, COLUMN, 50), ":/pictures/projectheader.jpg", Align="alTop"),
        label("lbl6", 94, 16, "生成项目", w=80, h=22, FontHeight=16, FontColor="clWhite"),
        panel("rzpnl14", (0, 50, COLUMN, 10), Align="alTop"),
        panel("rzpnl3", (192, 60, 60, 624), [
            button("btnup", 8, 6, "上移", w=46),
            button("btndown", 8, 35, "下移", w=46),
            button("btndel", 8, 65, "删除", w=46),
            button("btnclear", 8, 94, "清空", w=46),
            button("btn5", 8, 140, "预览", w=46, h=30),
            button("btntiqu", 8, 174, "提取", w=46, h=30),
        ], Color="cl3DLight", Align="alRight"),
        W("TListBox", "lstlei", (0, 60, 192, 624), ItemHeight=25, FontHeight=13,
          frameShape="QFrame::NoFrame", Align="alClient"),
    ])
    inner = scrollbox("scrlbx1", (10, 10, COLUMN, 694), (COLUMN, 694), [
        image("img7", (0, 0, COLUMN, 10)),
        p[10],
        project,
    ], Color="#C0DCC0")
    column = scrollbox("scrlbx2", (850, 0, 272, 714), (272, 714), [
        image("img4", (0, 0, 272, 10), Align="alTop"),
        image("img5", (0, 10, 10, 694), Align="alLeft"),
        image("img6", (262, 10, 10, 694), Align="alRight"),
        image("img3", (0, 704, 272, 10), Align="alBottom"),
        inner,
    ], resizable=True, Color="#C0DCC0", Align="alRight")
    right = W("QWidget", "LowerRight", (223, 0, 1122, 714), [
        store,
        W("TWebBrowser", "wb1", (0, 0, 850, 714), Align="alClient"),
        column,
    ], minimumSize=(272, 0))
    return W("TForm", "Frmkerd", (0, 0, 1345, 714), [
        W("TMemo", "mmo1", (8, 8, 185, 89), Lines=["mmo1"]),
        W("TListBox", "lstdaima", (8, 104, 121, 97)),
        W("TRzSplitter", "rzspltr1", (0, 0, 1345, 714), [left, right], Position=219,
          Align="alClient"),
    ])


def main():
    ui = ET.Element("ui", version="4.0")
    text_el(ui, "class", "Frmkerd")
    root = emit(ui, form())
    # Frame of the window, after its geometry.
    head = [
        ("windowTitle", "string", "岚页描述排版器"),
        ("windowIcon", "icon", ":/pictures/lanye.png"),
        ("BorderStyle", "enum", NS + "TForm::bsSingle"),
        ("BorderIcons", "set", NS + "TForm::biSystemMenu|" + NS + "TForm::biMinimize"),
        ("Position", "enum", NS + "TForm::poScreenCenter"),
    ]
    for i, (name, kind, value) in enumerate(head):
        tmp = ET.Element("tmp")
        prop(tmp, name, kind, value)
        root.insert(1 + i, tmp[0])
    customs = ET.SubElement(ui, "customwidgets")
    for cls, base, header in CUSTOM:
        c = ET.SubElement(customs, "customwidget")
        text_el(c, "class", NS + cls)
        text_el(c, "extends", base)
        text_el(c, "header", header)
        if base in ("QWidget", "QScrollArea", "QGroupBox", "QSplitter", "QTabWidget"):
            text_el(c, "container", "1")
    ET.SubElement(ui, "connections")
    ET.indent(ui, space=" ")
    out = os.path.join(HERE, "unitkerd.ui")
    with open(out, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write(ET.tostring(ui, encoding="unicode"))
        f.write("\n")
    print("wrote", out)


if __name__ == "__main__":
    main()
