/*
 * Turns one description into the files of one folder below "screen". Pictures are painted first,
 * since backdrops and widgets may draw on the gallery that they fill. Then each layout's widgets
 * join the cast, are placed and get their properties, and the animations, which work on that same
 * cast, may still change them. For that reason the layouts become XML last. Files, gallery and
 * cast are shared through one Wardrobe, and two files of the same path are an error.
 */
#include "tools/standin/Screen.h"

#include "tools/encoders/ImageFiles.h"
#include "tools/standin/Animation.h"
#include "tools/standin/Backdrop.h"
#include "tools/standin/Fonts.h"
#include "tools/standin/Placement.h"
#include "tools/standin/Xml.h"

namespace StandIn {

namespace {

// What a layout is shown in.
struct Frame {
    std::string_view name;
    // Where the backdrop goes. Close-ups leave more room above the stage than beside it, "small"
    // for instance 48 at the top and 12 at the left, as the title is painted near the top edge.
    Rect picture;
    Stage stage;
    int layer;
    // A close-up gets a backdrop even if its description names none, and it refuses widgets that
    // lie below its stage.
    bool isCloseUp = true;
};

constexpr int kCloseUpZOrder = 102;
constexpr Frame kWholeScene{"none", kWidestScene, {{12, 72, 1000, 556}, 1}, 0, false};
constexpr Frame kFrames[] = {
    kWholeScene,
    {"small", {315, 134, 404, 404}, {{327, 182, 380, 344}, kCloseUpZOrder}, 11},
    {"medium", {210, 100, 635, 516}, {{226, 152, 603, 448}, kCloseUpZOrder}, 10},
    {"large", {112, 48, 800, 600}, {{132, 100, 760, 524}, kCloseUpZOrder}, 10},
    {"panel", {155, 630, 715, 70}, {{185, 634, 655, 62}, 155}, 12, false},
};

// Loaded with a scene, it undoes the zoom and the fade of the scene before.
constexpr const char* kScreenWidget = R"(  <Widget class="Screen" name="Screen">
    <Color value="0xFF000000"/>
    <OverlayColor value="0x00000000"/>
    <Scale value="1"/>
  </Widget>
)";

// Holds the description by reference, so that must outlive the builder. Build serves once, because
// it moves the finished files out.
class ScreenBuilder {
public:
    explicit ScreenBuilder(const Node& description)
        : m_Description(description)
        , m_Wardrobe{.folder = "screen/" + FilePath(description.key)}
    {
    }

    Files Build()
    {
        // The gallery grows picture by picture, so each can draw on those painted before it but
        // not on later ones.
        for (const Node& picture : MembersOf(m_Description["pictures"]))
            AddPicture(picture);

        // The description itself doubles as the main layout. One with nothing but pictures or
        // animations gets no layout.xml.
        if (m_Description["widgets"] || m_Description["backdrop"])
            AddLayout("layout.xml", m_Description);
        for (const Node& layout : MembersOf(m_Description["layouts"])) {
            layout.AllowOnly({"title", "backdrop", "widgets", "z", "layer", "frame"});
            // "map" becomes "map/layout.xml", while "map.xml" stays as it is.
            AddLayout(layout.key.ends_with(".xml") ? layout.key : layout.key + "/layout.xml", layout);
        }

        for (const Node& animation : MembersOf(m_Description["animations"]))
            AddFile(animation.key + ".xml", MakeAnimation(animation, m_Wardrobe.cast), animation);
        if (m_Description["pages"])
            AddPages(m_Description["pages"]);

        // Only now, since animations decide how some widgets start.
        for (const auto& [file, description] : m_vLayouts)
            AddFile(file, LayoutXml(file), description);
        return std::move(m_Wardrobe.files);
    }

private:
    void AddFile(const std::string& name, std::string bytes, const Node& source)
    {
        if (!m_Wardrobe.files.emplace(FilePath(m_Wardrobe.folder + '/' + name), std::move(bytes)).second)
            source.Fail("\"" + name + "\" is described twice");
    }

    void AddPicture(const Node& description)
    {
        Canvas canvas = PaintPicture(description);
        // The PNG has to be made before the next line moves the canvas into the gallery.
        AddFile(description.key + ".png", canvas.ToPng(), description);
        m_Wardrobe.gallery.emplace(description.key, std::move(canvas));
    }

    Canvas PaintPicture(const Node& description) const
    {
        // The short form is a bare text without keys to check. It goes to the picture as the
        // second argument, which is an empty node in the long form.
        const bool isShort = description.kind == Node::Kind::Text;
        Words keys = Picture::kKeys;
        keys.insert(keys.end(), {"size", "backdrop"});
        if (!isShort)
            description.AllowOnly(keys);

        const Picture picture(description, isShort ? description : Node{});
        const Point size = description["size"] ? description["size"].AsSize() : picture.NaturalSize();
        Canvas canvas(size);
        if (const Node& backdrop = description["backdrop"])
            canvas.Draw(PaintBackdrop(backdrop, kWidestScene, description.key, m_Wardrobe.gallery), canvas.Bounds());
        canvas.Draw(picture.Paint(size, m_Wardrobe.gallery), canvas.Bounds());
        return canvas;
    }

    void AddLayout(const std::string& file, const Node& description)
    {
        const Frame& frame = description["frame"] ? description["frame"].Choose(kFrames) : kWholeScene;
        // In "large" the stage lies at 102 unless "z" replaces that, for the backdrop and for the
        // check below alike.
        const Stage stage{frame.stage.area, description["z"].Integer(frame.stage.zOrder)};
        std::vector<Widget*> widgets;
        // These pointers survive later additions, such as the one in AddBackdrop, because the cast
        // keeps its widgets in a deque that grows at its end.
        for (const Member& member : MembersOf(description["widgets"]))
            widgets.push_back(&m_Wardrobe.cast.Add({.description = member, .role = &RoleOf(member), .layout = file}));
        // The backdrop joins the list only afterwards, so it is not arranged among the widgets.
        Place(widgets, stage, m_Wardrobe);
        // The close-up's picture lies at the stage's own depth; below it a widget would never be seen.
        for (const Widget* widget : widgets) {
            // An equal depth passes: on a stage at 102, a widget at 102 is accepted and one at 101
            // fails.
            if (frame.isCloseUp && widget->zOrder < stage.zOrder)
                widget->description.Fail("lies under its close-up's backdrop (z " + std::to_string(stage.zOrder) + ")");
        }
        if (description["backdrop"] || frame.isCloseUp)
            widgets.push_back(&AddBackdrop(file, description, frame.picture, stage.zOrder));

        for (Widget* widget : widgets) {
            widget->Set("Layer", description["layer"].Integer(frame.layer));
            Dress(*widget, m_Wardrobe);
        }
        m_vLayouts.emplace_back(file, description);
    }

    // As JPEG, which at this size is written and read many times faster than PNG.
    Widget& AddBackdrop(const std::string& file, const Node& layout, const Rect& area, int zOrder)
    {
        // "map/layout.xml" gives "map/layout_backdrop". With the folder before it, this is also
        // the widget's name, which keeps the backdrops of several layouts apart in the cast.
        const std::string picture = file.substr(0, file.rfind('.')) + "_backdrop";
        const std::string path = m_Wardrobe.folder + '/' + picture;
        Canvas canvas = PaintBackdrop(layout["backdrop"], area, path, m_Wardrobe.gallery);
        if (layout["title"])
            PaintTitle(canvas, layout["title"].Text());
        AddFile(picture + ".jpg", Encoders::MakeJpeg(canvas.Pixels(), int(area.width)), layout);

        // No description in the source stands for this widget, so it borrows the layout's place
        // for error messages. "decor" must be set before RoleOf reads the description. The area is
        // given outright, since Place has already run.
        Member description{{.place = layout.place, .key = path}};
        description.Set("decor", {.kind = Node::Kind::Text});
        description.Set("Image", {.kind = Node::Kind::Text, .text = GamePath(path)});
        return m_Wardrobe.cast.Add({description, &RoleOf(description), file, area, zOrder});
    }

    static void PaintTitle(Canvas& canvas, const std::string& title)
    {
        const Rect bounds = canvas.Bounds();
        const Typeface face = bounds.width < kWidestScene.width ? kTextFont.face : kHeadingFont.face;
        // With a face of size 20 the text is centred 26 below the top edge, and the rule lies 17
        // lower, at 43.
        const Point centre{bounds.Centre().x, face.size + 6};
        canvas.CentredText(title, centre, face, kBone, kBlack.WithAlpha(0.5));
        const Point rule = centre + Point{0, face.size * 0.85};
        canvas.Glow(rule, {Canvas::TextWidth(title, face) * 0.9, 1.5}, kGold);
        canvas.Circle(rule, 2.5, {kGold});
    }

    // A page is the second of four lines, and has an animation of its own.
    void AddPages(const Node& pages)
    {
        std::string text;
        int number = 0;
        for (const Node& page : pages.Items()) {
            // Counting starts at 1, so the first page is "phrase1". A page must be a single line,
            // or the pattern of four would shift for those after it.
            const std::string name = "phrase" + std::to_string(++number);
            text += name + '\n' + page.Text() + "\n\n\n";
            AddFile(name + ".xml", MakeAnimation(m_Description["turn"], m_Wardrobe.cast), page);
        }
        AddFile("text", text, pages);
    }

    std::string LayoutXml(const std::string& file)
    {
        // The reset belongs to the main layout alone, so a close-up's file leaves the zoom and the
        // fade of its scene as they are.
        std::string xml = file == "layout.xml" && m_Description["backdrop"] ? kScreenWidget : "";
        for (const Widget* widget : m_Wardrobe.cast.InLayout(file))
            xml += widget->ToXml();
        return XmlFile("WidgetLayout", xml);
    }

    const Node& m_Description;
    Wardrobe m_Wardrobe;
    std::vector<std::pair<std::string, Node>> m_vLayouts;
};

} // namespace

Files MakeScreen(const Node& description)
{
    // "frame" is not accepted here, so the main layout takes the whole scene; the entries of
    // "layouts" may choose another.
    description.AllowOnly(
        {"title", "backdrop", "widgets", "z", "layer", "layouts", "pictures", "animations", "pages", "turn"});
    return ScreenBuilder(description).Build();
}

} // namespace StandIn
