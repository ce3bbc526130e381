varying vec4 v_color;
varying vec2 v_texturePoint;
uniform sampler2D u_texture;

void main() {
    vec4 color = v_color * texture2D(u_texture, v_texturePoint);
    float brightness = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(vec3(brightness), color.a);
}
