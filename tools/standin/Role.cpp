/*
 * Holds a table of roles and, for each, the function that turns a placed widget into engine
 * properties and picture files. RoleOf picks a row by the one role key in a description.
 * NaturalSize, UsualPlace and LinkedNames serve the search for places, while Dress has to come
 * after it, since it reads rect and zOrder. Drawn pictures and videos go through Store into the
 * wardrobe's files, and the widget gets just the name.
 */
#include "tools/standin/Role.h"

#include "tools/encoders/ImageFiles.h"
#include "tools/standin/Fonts.h"

namespace StandIn {

namespace {

// Pictures of data/shell/common.yaml.
constexpr const char* kNoPicture = R"(screen\common\clear)";
constexpr const char* kSparkPicture = R"(screen\common\spark)";
constexpr const char* kRopePicture = R"(screen\common\rope)";

struct Way {
    std::string_view name;
    double degrees;
    Point place;
};

// The degrees turn the arrow that DressExit draws, and the point is where the search for room
// starts. The first row is also the default for an exit without a `way`, so it has to stay first.
constexpr Way kWays[] = {
    {"forward", -90, {512, 400}},   {"back", 90, {509, 590}},           {"left", 180, {80, 430}},
    {"right", 0, {944, 430}},       {"forward-left", -135, {270, 400}}, {"forward-right", -45, {754, 400}},
    {"back-left", 135, {130, 584}}, {"back-right", 45, {894, 584}},
};

const Way& WayOf(const Widget& exit)
{
    return exit.description["way"] ? exit.description["way"].Choose(kWays) : kWays[0];
}

// The key that names the role also carries its content: the text of a label, the ends of a rope,
// the picture of a video.
const Node& ValueOf(const Widget& widget)
{
    return widget.description[widget.role->name];
}

// Keys with a capital go to the engine as they are. The cast is needed because isupper is
// undefined for most negative values, which a plain char can have.
bool IsProperty(const Node& entry)
{
    return std::isupper(static_cast<unsigned char>(entry.key[0]));
}

// Returns the name by which a layout asks for the file.
std::string Store(const Widget& widget, Wardrobe& wardrobe, const std::string& extension, std::string bytes)
{
    // Files have no case, and two widgets may differ by nothing else.
    std::string path = FilePath(wardrobe.folder + "/widgets/" + widget.Name());
    // The extension is part of the test. If a path ending in `door.png` is taken, the next widget
    // gets `door_.png`, then `door__.png`; otherwise the second picture would overwrite the first.
    while (wardrobe.files.contains(path + extension))
        path += '_';
    wardrobe.files[path + extension] = std::move(bytes);
    return GamePath(path + extension);
}

void Show(Widget& widget, Wardrobe& wardrobe, const Canvas& picture)
{
    // The game finds a picture's extension by itself, and the text export expects none.
    const std::string file = Store(widget, wardrobe, ".png", picture.ToPng());
    widget.Set("Image", file.substr(0, file.rfind('.')));
}

void DressThing(Widget& widget, Wardrobe& wardrobe)
{
    const Node& description = widget.description;
    const Picture picture(description, ValueOf(widget));
    // `resolution` sets the size of the painted image apart from the rectangle that the widget
    // fills.
    const Point size = description["resolution"] ? description["resolution"].AsSize() : widget.rect->Size();
    if (const Node& name = description["picture"]) {
        FindPicture(wardrobe.gallery, name);
        widget.Set("Image", GamePath(wardrobe.folder + '/' + name.text));
    } else if (!picture.IsBlank()) {
        Show(widget, wardrobe, picture.Paint(size, wardrobe.gallery, widget.role->name == "decor"));
    } else if (!description["Color"] && !description["Image"]) {
        // Without any image it would turn into a white block if the code gave it a colour.
        widget.Set("Image", kNoPicture);
        widget.Set("Color", kClear.ToText());
    }
    if (description["mask"].Flag())
        widget.Set("MaskImage", widget.Get("Image"));
}

void DressExit(Widget& widget, Wardrobe& wardrobe)
{
    constexpr double kRadius = 19;
    Canvas canvas(widget.rect->Size());
    // The disc starts 3 below the top edge, which leaves room for its outline. With a radius of 19
    // its centre is at 22, and the caption starts at 22 + 19 + 2 = 43.
    const Point centre{canvas.Bounds().Centre().x, kRadius + 3};
    const Point reach = Point::Polar(kRadius * 0.55, WayOf(widget).degrees);
    canvas.Circle(centre, kRadius, {kInk.WithAlpha(0.75)});
    canvas.Circle(centre, kRadius, {kGold, 1.5});
    canvas.Arrow({centre - reach, centre + reach}, {kGold, 3});
    PaintCaption(canvas, ValueOf(widget).Text(), centre.y + kRadius + 2, kGold);
    Show(widget, wardrobe, canvas);
}

// A slow push into one of the screen's pictures.
void DressVideo(Widget& widget, Wardrobe& wardrobe)
{
    constexpr int kFramesPerSecond = 12;
    constexpr double kPush = 0.12;
    const Canvas& picture = FindPicture(wardrobe.gallery, ValueOf(widget));
    const Rect bounds = picture.Bounds();
    const int frames = int(widget.description.Require("seconds").Number() * kFramesPerSecond);
    Canvas canvas(bounds.Size());
    const auto drawFrame = [&](int frame) {
        // Half the growth goes to each side, so the push stays centred. At frame 30 of 60 a
        // picture 800 wide grows by 0.06, or 48, and is drawn from -24. It is never smaller than
        // the canvas, which all frames share.
        const Point growth = bounds.Size() * (kPush * frame / frames);
        canvas.Draw(picture, {-growth.x / 2, -growth.y / 2, bounds.width + growth.x, bounds.height + growth.y});
        return canvas.Pixels();
    };
    const Encoders::VideoFormat format{int(bounds.width), int(bounds.height), kFramesPerSecond};
    widget.Set("Image", Store(widget, wardrobe, ".ogg", Encoders::MakeTheora(format, frames, drawFrame)));
}

void DressLinks(Widget& widget, Wardrobe& wardrobe)
{
    const Node& description = widget.description;
    const Brush brush{Colour::Read(description["color"], kGold.WithAlpha(0.7)), description["width"].Number(3)};
    Canvas canvas(widget.rect->Size());
    for (const std::vector<Node>& chain : LinkedNames(widget)) {
        // Starting at 1 pairs a name with the one before it: three names make two lines, and a
        // single name none. The widget's corner is subtracted because the canvas counts from
        // there.
        for (size_t i = 1; i < chain.size(); ++i) {
            const Point from = wardrobe.cast.PlaceOf(chain[i - 1]) - widget.rect->Corner();
            const Point to = wardrobe.cast.PlaceOf(chain[i]) - widget.rect->Corner();
            canvas.Line({from, to}, brush);
            // Half way, where no piece hides it.
            if (description["arrows"].Flag())
                canvas.Arrow({from + (to - from) * 0.5, from + (to - from) * 0.56}, brush);
        }
    }
    Show(widget, wardrobe, canvas);
}

const Font& SetFont(Widget& widget, const Font& usual)
{
    const Font& font = widget.description["font"] ? widget.description["font"].Choose(kFonts) : usual;
    widget.Set("FontName", font.File());
    return font;
}

void SetText(Widget& widget, const Font& font, Colour colour)
{
    constexpr int kParagraphGap = 12;
    const Node& text = ValueOf(widget);
    // The wrapped lines decide the height. With `fit`, 3 lines of 20 give 3 * 20 + 12 = 72, which
    // replaces the Height set by Dress but leaves rect as it was. Without it, several lines that
    // are too high are refused, while a single line may exceed its rectangle.
    const auto lines = int(Canvas::Wrap(text.Text(), font.face, widget.rect->width).size());
    if (widget.description["fit"].Flag())
        widget.Set("Height", lines * font.LineHeight() + kParagraphGap);
    else if (lines > 1 && lines * font.LineHeight() > widget.rect->height)
        text.Fail("the text needs a height of " + std::to_string(lines * font.LineHeight()));

    widget.Set("Color", Colour::Read(widget.description["color"], colour).ToText());
    widget.Set("Justification", 0);
    widget.Set("VJustification", 0);
    widget.Set("Border", 1);
    widget.Set("Text", text.text);
}

void DressLabel(Widget& widget, Wardrobe&)
{
    SetText(widget, SetFont(widget, kTextFont), kBone);
    widget.Set("Wrapping", 1);
}

void DressButton(Widget& widget, Wardrobe&)
{
    SetText(widget, SetFont(widget, kHeadingFont), kGold);
    widget.Set("MouseOverColor", kWhite.ToText());
    widget.Set("FitBox", 1);
}

void DressTextControl(Widget& widget, Wardrobe&)
{
    SetFont(widget, kTextFont);
}

void DressControl(Widget&, Wardrobe&) {}

void DressSparkle(Widget& widget, Wardrobe&)
{
    constexpr std::pair<const char*, const char*> kGlitter[] = {
        {"Image", kSparkPicture},   {"AdditiveBlending", "1"},   {"Color000", "0x00FFE0A0"}, {"Color033", "0xFFFFE0A0"},
        {"Color066", "0xA0FFC870"}, {"Color100", "0x00FFC870"},  {"size_min", "4"},          {"size_middle", "18"},
        {"size_max", "4"},          {"velocity_min", "2"},       {"velocity_max", "8"},      {"t_min", "0.8"},
        {"t_max", "1.6"},           {"ParticleBirthSpeed", "6"},
    };
    for (const auto& [property, value] : kGlitter)
        widget.Set(property, value);
    // Effects get no Left or Top, so the rectangle serves to find the source: its centre, and a
    // radius of 0.4 of the shorter side, rounded down. A rectangle of 100 by 60 gives 24.
    widget.Set("SourceX", std::floor(widget.rect->Centre().x));
    widget.Set("SourceY", std::floor(widget.rect->Centre().y));
    for (const char* radius : {"SourceR", "SourceInsideR"})
        widget.Set(radius, std::floor(std::min(widget.rect->width, widget.rect->height) * 0.4));
}

void DressRope(Widget& widget, Wardrobe& wardrobe)
{
    constexpr double kSegmentLength = 12; // the picture's width less its height
    const std::span<const Node> ends = ValueOf(widget).Items();
    if (ends.size() != 2)
        ValueOf(widget).Fail("a rope has two ends");

    // An end is either a point or the name of a widget. A named widget ties it to its corner plus
    // its PointerX and PointerY, 0 if absent, which replaces the point that PlaceOf gave.
    const auto tie = [&](const std::string& end, const Node& place) {
        Point point = wardrobe.cast.PlaceOf(place);
        if (place.kind == Node::Kind::Text) {
            const Widget& carrier = wardrobe.cast.Find(place);
            point = carrier.rect->Corner()
                    + Point{carrier.description["PointerX"].Number(0), carrier.description["PointerY"].Number(0)};
            widget.Set(end + "AttachedToWidget", place.text);
        }
        widget.Set(end + 'X', point.x);
        widget.Set(end + 'Y', point.y);
        return point;
    };
    const Point source = tie("Source", ends[0]);
    const Point target = tie("Target", ends[1]);
    widget.Set("Image", kRopePicture);
    // A length of 100 is 8.33 segments, rounded up to 9, plus one: 10.
    widget.Set("SegmentCount", std::ceil((target - source).Length() / kSegmentLength) + 1);
}

using enum Role::Body;

// Columns are the key, the engine class, the rank, whether it takes clicks, the body and the
// dressing function. Placement adds the rank to the stage's zOrder, so a higher rank lies on top
// where nothing else decides. NaturalSize and UsualPlace tell exits and things by their dressing
// function, so a new function for such a role also changes its default size or place.
constexpr Role kRoles[] = {
    {"video", "Bitmap", 1, false, Airy, DressVideo},
    {"links", "Bitmap", 1, false, Airy, DressLinks},
    {"decor", "Bitmap", 2, false, Plain, DressThing},
    {"zone", "Bitmap", 4, true, Plain, DressThing},
    {"exit", "Bitmap", 4, true, Thing, DressExit},
    {"target", "Bitmap", 4, true, Thing, DressThing},
    {"object", "Bitmap", 6, true, Thing, DressThing},
    {"pickable", "Bitmap", 8, true, Thing, DressThing},
    {"rope", "Rope", 9, false, Effect, DressRope},
    {"piece", "Bitmap", 10, true, Thing, DressThing},
    {"button", "TextLabel", 10, true, Plain, DressButton},
    {"slider", "Slider", 10, true, Plain, DressControl},
    {"checkbox", "CheckBox", 10, true, Plain, DressControl},
    {"edit", "Edit", 10, true, Plain, DressTextControl},
    {"list", "List", 10, true, Plain, DressTextControl},
    {"label", "TextLabel", 12, false, Plain, DressLabel},
    {"sparkle", "Particle Source", 14, false, Effect, DressSparkle},
};

Words WidgetKeys()
{
    Words keys{"at",   "size", "rect", "on",     "covers", "offset", "grid",    "circle",  "z",          "way",
               "mask", "font", "fit",  "prefix", "arrows", "width",  "seconds", "picture", "resolution", "properties"};
    keys.insert(keys.end(), Picture::kKeys.begin(), Picture::kKeys.end());
    return NamesOf(kRoles, keys);
}

} // namespace

const Role& RoleOf(const Node& description)
{
    // Engine properties are taken out of a copy first, since WidgetKeys does not list them and
    // AllowOnly would refuse them.
    Node plain = description;
    std::erase_if(plain.children, IsProperty);
    plain.AllowOnly(WidgetKeys());

    const auto isNamed = [&](const Role& role) { return bool(description[role.name]); };
    // No role and two roles are both refused, so the search below finds a row.
    if (std::ranges::count_if(kRoles, isNamed) != 1)
        description.Fail("\"" + description.key + "\" needs one role");
    return *std::ranges::find_if(kRoles, isNamed);
}

Point NaturalSize(const Widget& widget, const Gallery& gallery)
{
    if (const Node& name = widget.description["picture"])
        return FindPicture(gallery, name).Bounds().Size();
    if (widget.role->dress == DressThing)
        return Picture(widget.description, ValueOf(widget)).NaturalSize();
    return widget.role->dress == DressExit ? Point{136, 76} : Point{220, 52};
}

std::optional<Point> UsualPlace(const Widget& widget)
{
    return widget.role->dress == DressExit ? std::optional(WayOf(widget).place) : std::nullopt;
}

std::vector<std::vector<Node>> LinkedNames(const Widget& widget)
{
    std::vector<std::vector<Node>> chains;
    for (const Node& chain : widget.description["links"].Items()) {
        chains.push_back(NamesIn(chain));
        // With the prefix `star`, the names `1` and `2` become `star1` and `star2`.
        for (Node& name : chains.back())
            name.text.insert(0, widget.description["prefix"].Text());
    }
    return chains;
}

void Dress(Widget& widget, Wardrobe& wardrobe)
{
    if (widget.role->body != Effect) {
        widget.Set("Left", widget.rect->x);
        widget.Set("Top", widget.rect->y);
        widget.Set("Width", widget.rect->width);
        widget.Set("Height", widget.rect->height);
        widget.Set("IgnoreMouseClicks", !widget.TakesClicks());
    }
    widget.Set("zOrder", widget.zOrder);
    widget.role->dress(widget, wardrobe);
    for (const Node& entry : widget.description.Entries()) {
        if (IsProperty(entry))
            widget.Set(entry.key, entry.Text());
    }
    // Here a description can also set properties without a capital, such as size_min, which RoleOf
    // would refuse among the other keys.
    for (const Node& entry : widget.description["properties"].Entries())
        widget.Set(entry.key, entry.Text());
}

} // namespace StandIn
